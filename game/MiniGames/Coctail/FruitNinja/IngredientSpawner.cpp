/*
 * Throws copies of whole fruits upwards at random intervals. StartSpawning sets the running flag
 * and SpawnIngredients starts a timer; when it fires, SpawnOne throws a fruit and SpawnIngredients
 * starts the next wait, so the chain carries itself on. It stops when the flag is down or the
 * ingredients list is empty at that moment, and RemoveIngredient can empty the list between
 * throws.
 */
#include "MiniGames/Coctail/FruitNinja/IngredientSpawner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "MiniGames/Coctail/FruitNinja/IngredientFruitFront.h"
#include "MiniGames/Coctail/FruitNinja/IngredientFruitNinja.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Random.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/scene/Node.h"

namespace MiniGames::Coctail {

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;
constexpr float kSpinDegreesPerSecond = 90.0f;

float ReadNumber(const nlohmann::json& fields, const char* key, float fallback) {
    if (!fields.contains(key)) return fallback;
    if (!fields[key].is_number()) throw std::runtime_error(std::string("IngredientSpawner: \"") + key + "\" must be a number");
    return fields[key].get<float>();
}
}  // namespace

engine::Node* IngredientSpawner::SpawnLeftLimit() const { return GetNode().FindChild("spawnLeftLimit"); }
engine::Node* IngredientSpawner::SpawnRightLimit() const { return GetNode().FindChild("spawnRightLimit"); }

void IngredientSpawner::RemoveIngredient(IngredientFruitNinja* ingredient) {
    ingredients.erase(std::remove(ingredients.begin(), ingredients.end(), ingredient), ingredients.end());
}

void IngredientSpawner::StartSpawning() {
    _spawning = true;
    SpawnIngredients();
}

void IngredientSpawner::SpawnIngredients() {
    if (!_spawning) return;
    float delay = engine::Random::Range(minDelay, maxDelay);
    _wait = engine::Reactive::Timer(delay).Subscribe([this] {
        // An empty list ends the routine: nothing is thrown until the next StartSpawning.
        if (!_spawning || ingredients.empty()) return;
        // The result is not looked at: a fruit without a front costs one throw, and the next wait
        // starts all the same.
        SpawnOne();
        SpawnIngredients();
    });
}

engine::Node* IngredientSpawner::SpawnOne() {
    if (ingredients.empty()) return nullptr;
    IngredientFruitNinja* fruit = ingredients[size_t(engine::Random::Range(0, int(ingredients.size())))];
    IngredientFruitFront* front = fruit ? fruit->IngredientFruitBase() : nullptr;
    if (!front) return nullptr;
    engine::Node* left = SpawnLeftLimit();
    engine::Node* right = SpawnRightLimit();
    // Without a left limit the spawner's own x is used; without a right one both ends are equal,
    // and fruits start at that one x.
    float leftX = left ? left->WorldPosition().x : GetNode().WorldPosition().x;
    float rightX = right ? right->WorldPosition().x : leftX;
    engine::Vec2 at{engine::Random::Range(leftX, rightX), GetNode().WorldPosition().y + spawnHeight};
    float theta = float(engine::Random::Range(-20, 20)) * kDegrees;
    // At 10 degrees this is about (-0.17, 0.98): a positive angle leans the throw to the left. The
    // length stays 1, so speed alone sets how hard the throw is.
    engine::Vec2 direction{-std::sin(theta), std::cos(theta)};  // up, turned by theta

    engine::NodePtr copy = front->GetNode().Clone();
    copy->SetName(fruit->GetNode().Name() + "Thrown");
    GetNode().AddChild(copy);
    copy->SetActive(true);
    copy->localEulerAngles = {};
    copy->SetWorldPosition(at);
    auto* body = copy->GetComponent<engine::Rigidbody2D>();
    if (!body) body = copy->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::BodyType::Dynamic;
    body->gravityScale = gravityScale;
    float speed = engine::Random::Range(10.0f, 12.0f) * speedScale;
    // An impulse divided by the mass is the change in velocity, so multiplying by the mass gives
    // heavy and light fruits the same range of start speeds: between 10 and 12, times speedScale.
    body->AddImpulse(direction * speed * body->Mass());
    // The spin's impulse, as the turn it gives: up to a quarter turn a second either way.
    body->SetAngularVelocity(engine::Random::Range(-1.0f, 1.0f) * kSpinDegreesPerSecond);
    copy->Destroy(kLifeSeconds);
    return copy.get();
}

// Only the settings are copied; the list of fruits and the running state are not, so a copy has to
// be given its own fruits and started.
std::unique_ptr<engine::Component> IngredientSpawner::Clone() const {
    auto copy = std::make_unique<IngredientSpawner>();
    copy->spawnHeight = spawnHeight;
    copy->minDelay = minDelay;
    copy->maxDelay = maxDelay;
    copy->speedScale = speedScale;
    copy->gravityScale = gravityScale;
    return copy;
}

std::unique_ptr<engine::Component> IngredientSpawner::FromJson(const nlohmann::json& fields) {
    auto spawner = std::make_unique<IngredientSpawner>();
    spawner->spawnHeight = ReadNumber(fields, "spawnHeight", spawner->spawnHeight);
    spawner->minDelay = ReadNumber(fields, "minDelay", spawner->minDelay);
    spawner->maxDelay = ReadNumber(fields, "maxDelay", spawner->maxDelay);
    spawner->speedScale = ReadNumber(fields, "speedScale", spawner->speedScale);
    spawner->gravityScale = ReadNumber(fields, "gravityScale", spawner->gravityScale);
    // Checked on the final values, as a template may give just one of the two and clash with the
    // other's default.
    if (spawner->minDelay < 0 || spawner->maxDelay < spawner->minDelay)
        throw std::runtime_error("IngredientSpawner: need 0 <= \"minDelay\" <= \"maxDelay\"");
    return spawner;
}

}  // namespace MiniGames::Coctail

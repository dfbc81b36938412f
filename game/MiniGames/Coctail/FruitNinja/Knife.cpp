/*
 * Turns the pointer's path into cuts and a visible trail. Each Update moves the node to the
 * pointer and takes the segment from the previous position to this one as the move; a fast enough
 * one is ray cast, and a fruit it hits is passed to the shared cut event. The previous position is
 * carried between frames, and while it is empty no cut is possible. The trail is held by a weak
 * reference, so one that is already gone simply reads as null.
 */
#include "MiniGames/Coctail/FruitNinja/Knife.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "MiniGames/Coctail/FruitNinja/IngredientFruitFront.h"
#include "MiniGames/Coctail/FruitNinja/KnifeTrail.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace MiniGames::Coctail {

Knife::CutEvent Knife::onIngredientCut;

int Knife::CutEvent::Add(OnIngredientCut handler) {
    int id = nextId++;
    handlers.emplace(id, std::move(handler));
    return id;
}

void Knife::CutEvent::Remove(int id) { handlers.erase(id); }

// Calls copies of the handlers, since erasing an entry during the loop over the map would
// invalidate the iterator. A handler removed by an earlier one in the same raise is therefore
// still called this once.
void Knife::CutEvent::Raise(IngredientFruitFront& ingredient, engine::Vec2 direction, float angle) {
    // A handler may remove itself (the game's last cut does).
    std::vector<OnIngredientCut> now;
    for (auto& [id, handler] : handlers) now.push_back(handler);
    for (auto& handler : now) handler(ingredient, direction, angle);
}

// Up (0, 1) with move (1, 1) gives 45. The opposite move (-1, -1) has an arc cosine of 135 and is
// mirrored to 45 as well, so a slanted line gives the same angle in both directions. A zero vector
// gives 90.
float Knife::CutAngle(engine::Vec2 fruitUp, engine::Vec2 move) {
    float upLength = std::sqrt(fruitUp.x * fruitUp.x + fruitUp.y * fruitUp.y);
    float moveLength = std::sqrt(move.x * move.x + move.y * move.y);
    engine::Vec2 u = upLength > 0.00001f ? fruitUp / upLength : engine::Vec2{};
    engine::Vec2 n = moveLength > 0.00001f ? move / moveLength : engine::Vec2{};
    // Rounding can push the dot product just past 1, where acos would return NaN.
    float dot = std::clamp(u.x * n.x + u.y * n.y, -1.0f, 1.0f);
    float a = std::acos(dot) * 180.0f / 3.14159265f;
    return move.x < 0 ? 180.0f - a : a;
}

engine::Node* Knife::CurrentKnifeTrail() const { return _currentKnifeTrail.lock().get(); }

void Knife::Update(float deltaTime) {
    engine::Node& node = GetNode();
    engine::Vec2 p = engine::Canvas::Main().ScreenToWorld(engine::Input::PointerPosition());
    node.SetWorldPosition(p);
    if (engine::Input::PointerPressedThisFrame()) {
        _oldPos = p;
        StartTrail();
        return;
    }
    if (engine::Input::PointerReleasedThisFrame()) LeaveTrail();
    if (engine::Input::PointerHeld() && _oldPos && deltaTime > 0) {
        engine::Vec2 d = p - *_oldPos;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // At 1400 units per second and a 1/60 s frame, the move must be longer than about 23.3
        // units.
        if (length / deltaTime > cutThreshold) Cut(*_oldPos, d);
    }
    _oldPos = p;
}

void Knife::Cut(engine::Vec2 from, engine::Vec2 move) {
    float length = std::sqrt(move.x * move.x + move.y * move.y);
    // Dividing by the length relies on Update passing only moves above a positive threshold.
    auto hit = engine::PhysicsWorld::Instance().RayCast(from, move / length, length);
    if (!hit || !hit->node) return;
    auto* fruit = hit->node->GetComponent<IngredientFruitFront>();
    // Only this one hit is looked at, so nothing behind it is cut in the same frame.
    if (!fruit || hit->node->IsDestroyed()) return;
    engine::Vec2 up = hit->node->LocalToWorld().ApplyVector({0, 1});
    if (!onIngredientCut.Empty()) onIngredientCut.Raise(*fruit, move, CutAngle(up, move));
}

void Knife::StartTrail() {
    if (auto old = _currentKnifeTrail.lock()) old->Destroy();
    engine::Node* trailTemplate = GetNode().FindChild("knifeTrail");
    if (!trailTemplate) return;
    engine::NodePtr trail = trailTemplate->Clone();
    trail->SetName("knifeTrailCopy");
    GetNode().AddChild(trail);
    trail->SetActive(true);
    trail->SetLocalPosition({0, 0});
    _currentKnifeTrail = trail;
}

void Knife::LeaveTrail() {
    auto trail = _currentKnifeTrail.lock();
    if (!trail) return;
    // It stays where the finger lifted, under the knife's parent, and fades out there.
    if (GetNode().Parent()) trail->SetParent(GetNode().Parent(), true);
    // The ribbon must stop recording before the delayed destroy, which leaves it time to fade.
    if (auto* ribbon = trail->GetComponent<KnifeTrail>()) ribbon->Release();
    trail->Destroy(kTrailFadeSeconds);
    // Forgetting the trail keeps the next press from destroying it in mid-fade.
    _currentKnifeTrail.reset();
}

std::unique_ptr<engine::Component> Knife::Clone() const {
    auto copy = std::make_unique<Knife>();
    copy->cutThreshold = cutThreshold;
    return copy;
}

std::unique_ptr<engine::Component> Knife::FromJson(const nlohmann::json& fields) {
    auto knife = std::make_unique<Knife>();
    if (fields.contains("cutThreshold")) {
        if (!fields["cutThreshold"].is_number() || fields["cutThreshold"].get<float>() <= 0)
            throw std::runtime_error("Knife: \"cutThreshold\" must be a speed above 0");
        knife->cutThreshold = fields["cutThreshold"].get<float>();
    }
    return knife;
}

}  // namespace MiniGames::Coctail

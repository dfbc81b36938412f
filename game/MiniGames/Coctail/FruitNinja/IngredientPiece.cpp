/*
 * Takes a fruit half out of collisions by time or by contact, whichever comes first; both ways end
 * in SwitchColliderOff. OnActiveChanged registers the contact listener once and OnDestroy takes it
 * off, while Update counts the time.
 */
#include "MiniGames/Coctail/FruitNinja/IngredientPiece.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Contact2D.h"
#include "engine/scene/Node.h"

namespace MiniGames::Coctail {

void IngredientPiece::OnActiveChanged(bool activeAndEnabled) {
    // The template's halves never become active; a copy's halves appear with their cut set.
    if (!activeAndEnabled || _listening) return;
    auto* collider = GetNode().GetComponent<engine::Collider2D>();
    // _listening stays false here, so a later activation tries again.
    if (!collider) return;
    _listening = true;
    _listener = collider->OnCollisionEnter([this](const engine::Contact2D& contact) {
        if (contact.otherTag != kTag) SwitchColliderOff();
    });
}

void IngredientPiece::Update(float deltaTime) {
    if (_age >= kColliderSeconds) return;
    _age += deltaTime;
    if (_age >= kColliderSeconds) SwitchColliderOff();
}

void IngredientPiece::SwitchColliderOff() {
    if (auto* collider = GetNode().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void IngredientPiece::OnDestroy() {
    if (!_listening) return;
    // The listener captured this, so left in place it could be called on a destroyed piece.
    if (auto* collider = GetNode().GetComponent<engine::Collider2D>()) collider->RemoveListener(_listener);
    _listening = false;
}

std::unique_ptr<engine::Component> IngredientPiece::FromJson(const nlohmann::json&) {
    return std::make_unique<IngredientPiece>();
}

}  // namespace MiniGames::Coctail

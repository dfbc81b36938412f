/*
 * Fills the component registry with the engine's own types, so that a "type" string in a template
 * finds the function that builds it. Most types hand over their FromJson; CanvasGroup is built by
 * a lambda here, and the physics types come from one call of their own.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/input/PointerListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineComponents() {
    static bool done = false;
    // Register replaces an existing entry, so returning early on later calls keeps a factory that
    // was put under one of these names in the meantime.
    if (done) return;
    done = true;
    ComponentRegistry::Register("CanvasGroup", [](const nlohmann::json& j) -> std::unique_ptr<Component> {
        auto c = std::make_unique<CanvasGroup>();
        // An absent key takes the default given here; a value of the wrong type, such as a string
        // for alpha, makes value() throw.
        c->alpha = j.value("alpha", 1.0f);
        c->interactable = j.value("interactable", true);
        c->blocksRaycasts = j.value("blocksRaycasts", true);
        return c;
    });
    // One line per module below.
    ComponentRegistry::Register("Skeleton", SkeletonGraphic::FromJson);
    ComponentRegistry::Register("Image", Image::FromJson);
    ComponentRegistry::Register("Text", Text::FromJson);
    ComponentRegistry::Register("Button", Button::FromJson);
    ComponentRegistry::Register("PointerListener", PointerListener::FromJson);
    ComponentRegistry::Register("Slider", Slider::FromJson);
    ComponentRegistry::Register("Scrollbar", Scrollbar::FromJson);
    ComponentRegistry::Register("Toggle", Toggle::FromJson);
    ComponentRegistry::Register("AudioSource", AudioSource::FromJson);
    ComponentRegistry::Register("Animator", Animator::FromJson);
    RegisterPhysicsComponents();  // BoxCollider2D, CircleCollider2D, PolygonCollider2D, Rigidbody2D
    ComponentRegistry::Register("ParticleEmitter", ParticleEmitter::FromJson);
    ComponentRegistry::Register("RecyclingListView", RecyclingListView::FromJson);
}

}  // namespace engine

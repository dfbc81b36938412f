/*
 * Hands one late-made view to the scene's injector. The container supplies the injector first,
 * then the first update or a direct Start does the subscribing.
 */
#include "Glossbind/Impls/LocalizationDynamicInjection.h"

#include "Glossbind/ILocalizable.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/scene/Node.h"

namespace Glossbind {

void LocalizationDynamicInjection::PostInject(engine::di::Container& container) {
    // Held weakly, so this component does not keep the injector alive.
    _injector = container.TryResolve<ILocalizationInjector>();
}

void LocalizationDynamicInjection::Update(float) { Start(); }

void LocalizationDynamicInjection::Start() {
    if (_started) return;
    // Set before the checks, so a failed start is logged once and not retried on each frame.
    _started = true;
    auto injector = _injector.lock();
    if (!injector) {
        engine::Log::Error("LocalizationDynamicInjection", "No ILocalizationInjector");
        return;
    }
    auto* localizable = GetNode().GetComponent<ILocalizable>();
    if (!localizable) {
        engine::Log::Error("LocalizationDynamicInjection", "No IUiView in components");
        return;
    }
    injector->Subscribe(*localizable);
}

std::unique_ptr<engine::Component> LocalizationDynamicInjection::Clone() const {
    auto c = std::make_unique<LocalizationDynamicInjection>();
    // The started flag is left at false, so a copy subscribes the view on its own node.
    c->_injector = _injector;
    return c;
}

std::unique_ptr<engine::Component> LocalizationDynamicInjection::FromJson(const nlohmann::json&) {
    return std::make_unique<LocalizationDynamicInjection>();
}

}  // namespace Glossbind

#pragma once
// Put beside a localizable view that is made after the scene started (a pop-up spawned later,
// a row of a list): on its first frame it hands the view to the scene's injector. Gets the
// injector when its template is instantiated through the container.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "Glossbind/ILocalizationInjector.h"
#include "engine/di/Roles.h"
#include "engine/scene/Component.h"

namespace Glossbind {

class LocalizationDynamicInjection : public engine::Component, public engine::di::IPostInject {
public:
    void PostInject(engine::di::Container& container) override;
    void SetInjector(std::weak_ptr<ILocalizationInjector> injector) { _injector = std::move(injector); }

    void Update(float deltaTime) override;
    // Subscribes the ILocalizable component of this node once; logs and does nothing without
    // an injector or a localizable component.
    void Start();
    std::unique_ptr<engine::Component> Clone() const override;
    static std::unique_ptr<engine::Component> FromJson(const nlohmann::json& fields);

private:
    std::weak_ptr<ILocalizationInjector> _injector;
    bool _started = false;
};

}  // namespace Glossbind

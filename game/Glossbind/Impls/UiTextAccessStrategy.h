/*
 * Adapts text components to the general strategy interface and keeps no state, so one instance can
 * serve many captions.
 */
#pragma once
// Captions that are engine::Text components (or derived from it).
#include "Glossbind/ITextAccessStrategy.h"
#include "engine/di/Roles.h"

namespace Glossbind {

class UiTextAccessStrategy : public ITextAccessStrategy {
public:
    using Interfaces = engine::di::InterfaceList<ITextAccessStrategy>;

    // Null is not accepted, because a dynamic cast of null gives null.
    bool CanAccess(const engine::Component* obj) const override;
    std::string GetText(const engine::Component* obj) const override;
    void SetText(const std::string& text, engine::Component* obj) override;
    // Watching begins when the result is subscribed to, not at this call.
    engine::Observable<engine::Unit> OnChange(engine::Component* obj) override;
    bool AddTo(engine::Subscription subscription, engine::Component* obj) override;
};

}  // namespace Glossbind

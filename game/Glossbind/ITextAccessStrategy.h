#pragma once
// How captions of one kind of component are read, written and watched.
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Component;
}

namespace Glossbind {

class ITextAccessStrategy {
public:
    virtual ~ITextAccessStrategy() = default;
    virtual bool CanAccess(const engine::Component* obj) const = 0;
    // The three below expect an object CanAccess accepted.
    virtual std::string GetText(const engine::Component* obj) const = 0;
    virtual void SetText(const std::string& text, engine::Component* obj) = 0;
    // Fires after the object's text changed (seen once a frame).
    virtual engine::Observable<engine::Unit> OnChange(engine::Component* obj) = 0;
    // Ends the subscription when the object's node goes. True when it was taken.
    virtual bool AddTo(engine::Subscription subscription, engine::Component* obj) = 0;
};

}  // namespace Glossbind

/*
 * Reads, writes and watches captions held by text components. Each access casts the general
 * component pointer again, so a wrong kind reads as empty and ignores writes.
 */
#include "Glossbind/Impls/UiTextAccessStrategy.h"

#include "Glossbind/Utils/ComponentRef.h"
#include "Glossbind/Utils/NodeSubscriptions.h"
#include "Glossbind/Utils/TextChangeWatcher.h"
#include "engine/ui/Text.h"

namespace Glossbind {

bool UiTextAccessStrategy::CanAccess(const engine::Component* obj) const {
    return dynamic_cast<const engine::Text*>(obj) != nullptr;
}

std::string UiTextAccessStrategy::GetText(const engine::Component* obj) const {
    auto* t = dynamic_cast<const engine::Text*>(obj);
    return t ? t->text : std::string();
}

void UiTextAccessStrategy::SetText(const std::string& text, engine::Component* obj) {
    if (auto* t = dynamic_cast<engine::Text*>(obj)) t->text = text;
}

engine::Observable<engine::Unit> UiTextAccessStrategy::OnChange(engine::Component* obj) {
    // The reference is captured instead of the pointer, because subscribing may happen later, when
    // the component is already gone; the subscriber then gets an empty subscription.
    ComponentRef ref(dynamic_cast<engine::Text*>(obj));
    return engine::Observable<engine::Unit>([ref](engine::Observer<engine::Unit> o) -> engine::Subscription {
        // The static cast is valid because the reference was made from a text pointer.
        auto* text = static_cast<engine::Text*>(ref.Get());
        if (!text) return {};
        auto next = o.onNext;
        return TextChangeWatcher::Watch(*text, [next] {
            if (next) next(engine::Unit{});
        });
    });
}

bool UiTextAccessStrategy::AddTo(engine::Subscription subscription, engine::Component* obj) {
    // Only null is refused; the component need not be a text, since just its node is used.
    if (!obj) return false;
    NodeSubscriptions::Add(obj->GetNode(), std::move(subscription));
    return true;
}

}  // namespace Glossbind

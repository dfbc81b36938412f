/*
 * Writes the translation of one fixed key into its component, each time it is asked.
 */
#include "Glossbind/Impls/StaticLocalizableObject.h"

namespace Glossbind {

StaticLocalizableObject::StaticLocalizableObject(LocalizationAttribute attribute, engine::Component* target,
                                                 std::shared_ptr<ITextAccessStrategy> strategy,
                                                 std::shared_ptr<Localization::ILocalizationProvider> provider)
    : _attribute(std::move(attribute)), _target(target), _strategy(std::move(strategy)), _provider(std::move(provider)) {}

void StaticLocalizableObject::Localize() {
    // Fetched anew on each call, because the component can be destroyed between two language
    // changes while this object stays in the injector's list.
    auto* target = _target.Get();
    if (!target || !_strategy || !_provider) return;
    _strategy->SetText(_provider->Find(_attribute.Key), target);
}

}  // namespace Glossbind

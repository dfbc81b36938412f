#pragma once
// A caption whose code writes a pattern ("#text_level|3#") into it; it shows the translation of
// its key formatted with the pattern's elements, and re-formats whenever the text changes. Plain
// text written over it is replaced by the last pattern's result.
#include <memory>
#include <optional>
#include <string>

#include "Glossbind/ILocalizableObject.h"
#include "Glossbind/ITextAccessStrategy.h"
#include "Glossbind/LocalizationAttribute.h"
#include "Glossbind/Utils/ComponentRef.h"
#include "Localization/ILocalizationProvider.h"
#include "engine/reactive/Subscription.h"

namespace Glossbind {

class DynamicLocalizableObject : public ILocalizableObject {
public:
    DynamicLocalizableObject(LocalizationAttribute attribute, engine::Component* target,
                             std::shared_ptr<ITextAccessStrategy> strategy,
                             std::shared_ptr<Localization::ILocalizationProvider> provider);
    DynamicLocalizableObject(const DynamicLocalizableObject&) = delete;
    DynamicLocalizableObject& operator=(const DynamicLocalizableObject&) = delete;

    void Localize() override;
    const std::optional<std::string>& PreviousLocalizationPattern() const { return _previousLocalizationPattern; }

private:
    LocalizationAttribute _attribute;
    ComponentRef _target;
    std::shared_ptr<ITextAccessStrategy> _strategy;
    std::shared_ptr<Localization::ILocalizationProvider> _provider;
    std::optional<std::string> _previousLocalizationPattern;
    // Ends with this object (the watch itself ends when the target goes).
    engine::Subscription _changes;
};

}  // namespace Glossbind

/*
 * Keeps a caption translated while other code writes patterns into it. Both a text change and an
 * outside call lead to Localize, which picks the pattern, parses it and writes the formatted
 * result back.
 */
#include "Glossbind/Impls/DynamicLocalizableObject.h"

#include "Glossbind/Utils/LocalizationPattern.h"
#include "Glossbind/Utils/StringUtils.h"

namespace Glossbind {

DynamicLocalizableObject::DynamicLocalizableObject(LocalizationAttribute attribute, engine::Component* target,
                                                   std::shared_ptr<ITextAccessStrategy> strategy,
                                                   std::shared_ptr<Localization::ILocalizationProvider> provider)
    : _attribute(std::move(attribute)), _target(target), _strategy(std::move(strategy)), _provider(std::move(provider)) {
    // The callback holds a bare this, so the subscription must not outlive the object.
    if (target && _strategy) _changes = _strategy->OnChange(target).Subscribe([this] { Localize(); });
}

void DynamicLocalizableObject::Localize() {
    auto* target = _target.Get();
    if (!target || !_strategy || !_provider) return;
    std::string text = _strategy->GetText(target);
    std::string pattern;
    // With "#text_level|3#" in the caption that pattern is taken and remembered; on a later
    // language change the caption holds finished text, so the remembered pattern is used.
    if (StringUtils::IsLocalizationPattern(text))
        pattern = std::move(text);
    else if (_previousLocalizationPattern)
        pattern = *_previousLocalizationPattern;
    else
        return;
    _previousLocalizationPattern = pattern;
    PatternElement root = ParseLocalizationPattern(pattern);
    _strategy->SetText(FormatLocalizationPattern(pattern, root, _attribute.Key, *_provider), target);
}

}  // namespace Glossbind

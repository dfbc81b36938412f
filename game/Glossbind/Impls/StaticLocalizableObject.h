#pragma once
// A caption that shows the translation of its key.
#include <memory>

#include "Glossbind/ILocalizableObject.h"
#include "Glossbind/ITextAccessStrategy.h"
#include "Glossbind/LocalizationAttribute.h"
#include "Glossbind/Utils/ComponentRef.h"
#include "Localization/ILocalizationProvider.h"

namespace Glossbind {

class StaticLocalizableObject : public ILocalizableObject {
public:
    StaticLocalizableObject(LocalizationAttribute attribute, engine::Component* target,
                            std::shared_ptr<ITextAccessStrategy> strategy,
                            std::shared_ptr<Localization::ILocalizationProvider> provider);
    // Does nothing once the target is gone.
    void Localize() override;

private:
    LocalizationAttribute _attribute;
    ComponentRef _target;
    std::shared_ptr<ITextAccessStrategy> _strategy;
    std::shared_ptr<Localization::ILocalizationProvider> _provider;
};

}  // namespace Glossbind

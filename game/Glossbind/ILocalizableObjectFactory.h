#pragma once
#include <memory>

#include "Glossbind/ILocalizable.h"
#include "Glossbind/ILocalizableObject.h"

namespace Glossbind {

class ILocalizableObjectFactory {
public:
    virtual ~ILocalizableObjectFactory() = default;
    // Null when no text access strategy accepts the field's value.
    virtual std::shared_ptr<ILocalizableObject> Create(const LocalizableField& field, ILocalizable& localizable) = 0;
};

}  // namespace Glossbind

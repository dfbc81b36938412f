#pragma once

namespace Glossbind {

// One localized caption; Localize writes its current translation into the target.
class ILocalizableObject {
public:
    virtual ~ILocalizableObject() = default;
    virtual void Localize() = 0;
};

}  // namespace Glossbind

#pragma once
#include "Glossbind/ILocalizable.h"

namespace Glossbind {

class ILocalizationInjector {
public:
    virtual ~ILocalizationInjector() = default;
    // Localizes the captions of one more view now and on every language change.
    virtual void Subscribe(ILocalizable& localizable) = 0;
};

}  // namespace Glossbind

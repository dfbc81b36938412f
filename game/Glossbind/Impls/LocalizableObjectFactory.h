/*
 * Declares two container-made factories, one for captions with a fixed key and one for captions
 * driven by patterns, and the class that picks between them. A field comes in, its component is
 * matched to a strategy, and attribute, component and strategy go on to the chosen factory. The
 * translation provider is not among the factory arguments, because the project's bindings add it.
 */
#pragma once
// Makes the localizable object of one caption with the first strategy that can reach it.
#include <memory>
#include <vector>

#include "Glossbind/ILocalizableObjectFactory.h"
#include "Glossbind/ITextAccessStrategy.h"
#include "Glossbind/Impls/DynamicLocalizableObject.h"
#include "Glossbind/Impls/StaticLocalizableObject.h"
#include "engine/di/Factory.h"
#include "engine/di/Roles.h"

namespace Glossbind {

using StaticLocalizableObjectFactory = engine::di::Factory<StaticLocalizableObject, LocalizationAttribute,
                                                           engine::Component*, std::shared_ptr<ITextAccessStrategy>>;
using DynamicLocalizableObjectFactory = engine::di::Factory<DynamicLocalizableObject, LocalizationAttribute,
                                                            engine::Component*, std::shared_ptr<ITextAccessStrategy>>;

class LocalizableObjectFactory : public ILocalizableObjectFactory {
public:
    using Interfaces = engine::di::InterfaceList<ILocalizableObjectFactory>;

    LocalizableObjectFactory(std::vector<std::shared_ptr<ITextAccessStrategy>> strategies,
                             std::shared_ptr<StaticLocalizableObjectFactory> staticFactory,
                             std::shared_ptr<DynamicLocalizableObjectFactory> dynamicFactory);

    // The view argument is not used; the field alone decides the result, and a field without a
    // component gives null.
    std::shared_ptr<ILocalizableObject> Create(const LocalizableField& field, ILocalizable& localizable) override;

private:
    std::vector<std::shared_ptr<ITextAccessStrategy>> _strategies;
    std::shared_ptr<StaticLocalizableObjectFactory> _staticFactory;
    std::shared_ptr<DynamicLocalizableObjectFactory> _dynamicFactory;
};

}  // namespace Glossbind

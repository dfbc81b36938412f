/*
 * Chooses how a caption is reached and which kind of object keeps it translated. The component
 * decides the strategy, the field's attribute decides between the dynamic and the static factory.
 */
#include "Glossbind/Impls/LocalizableObjectFactory.h"

namespace Glossbind {

LocalizableObjectFactory::LocalizableObjectFactory(std::vector<std::shared_ptr<ITextAccessStrategy>> strategies,
                                                   std::shared_ptr<StaticLocalizableObjectFactory> staticFactory,
                                                   std::shared_ptr<DynamicLocalizableObjectFactory> dynamicFactory)
    : _strategies(std::move(strategies)),
      _staticFactory(std::move(staticFactory)),
      _dynamicFactory(std::move(dynamicFactory)) {}

std::shared_ptr<ILocalizableObject> LocalizableObjectFactory::Create(const LocalizableField& field, ILocalizable&) {
    engine::Component* value = field.value;
    if (!value) return nullptr;
    // The order of the list matters: once a strategy accepts the component, later ones are not
    // asked.
    for (auto& strategy : _strategies) {
        if (!strategy || !strategy->CanAccess(value)) continue;
        // Both factories are called without a null check, so they must have been supplied.
        if (field.attribute.Dynamic) return _dynamicFactory->Create(field.attribute, value, strategy);
        return _staticFactory->Create(field.attribute, value, strategy);
    }
    return nullptr;
}

}  // namespace Glossbind

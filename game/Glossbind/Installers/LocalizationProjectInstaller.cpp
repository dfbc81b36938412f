/*
 * Binds what translated captions need across the whole project. The provider feeds both object
 * factories, and these, with the text strategies, feed the factory that the scene's injector asks
 * for caption objects.
 */
#include "Glossbind/Installers/LocalizationProjectInstaller.h"

#include "Glossbind/Impls/LocalizableObjectFactory.h"
#include "Glossbind/Impls/UiTextAccessStrategy.h"
#include "Localization/LocalizationService.h"
#include "engine/di/Container.h"

namespace Glossbind {

void LocalizationProjectInstaller::InstallBindings(engine::di::Container& container) {
    using engine::di::Container;
    // The factory returns the service's shared instance, so code using the container and code
    // using the service directly see the same provider.
    container.Bind<Localization::ILocalizationProvider, Localization::LocalizationProvider>()
        .AsSingle()
        .WithFactory([](Container&) { return Localization::LocalizationService::Instance(); })
        .NonLazy();
    // A strategy for another kind of component is added by binding it to the same interface; the
    // factory below collects them all.
    container.BindInterfacesTo<UiTextAccessStrategy>().AsCached();
    container.BindFactory<StaticLocalizableObject, LocalizationAttribute, engine::Component*,
                          std::shared_ptr<ITextAccessStrategy>>(
        [](Container& c, LocalizationAttribute attribute, engine::Component* target,
           std::shared_ptr<ITextAccessStrategy> strategy) {
            // The caller passes attribute, target and strategy; the provider is resolved here, at
            // each creation.
            return std::make_shared<StaticLocalizableObject>(std::move(attribute), target, std::move(strategy),
                                                             c.Resolve<Localization::ILocalizationProvider>());
        });
    container.BindFactory<DynamicLocalizableObject, LocalizationAttribute, engine::Component*,
                          std::shared_ptr<ITextAccessStrategy>>(
        [](Container& c, LocalizationAttribute attribute, engine::Component* target,
           std::shared_ptr<ITextAccessStrategy> strategy) {
            return std::make_shared<DynamicLocalizableObject>(std::move(attribute), target, std::move(strategy),
                                                              c.Resolve<Localization::ILocalizationProvider>());
        });
    // Built by hand because its first argument is the list of strategies, which ResolveAll
    // gathers.
    container.BindInterfacesTo<LocalizableObjectFactory>().AsSingle().WithFactory([](Container& c) {
        return std::make_shared<LocalizableObjectFactory>(c.ResolveAll<ITextAccessStrategy>(),
                                                          c.Resolve<StaticLocalizableObjectFactory>(),
                                                          c.Resolve<DynamicLocalizableObjectFactory>());
    });
}

}  // namespace Glossbind

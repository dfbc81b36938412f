/*
 * Binds one caption injector for the scene and sets when it initializes.
 */
#include "Glossbind/Installers/LocalizationSceneInstaller.h"

#include "Glossbind/Impls/LocalizationInjector.h"
#include "engine/di/Container.h"

namespace Glossbind {

void LocalizationSceneInstaller::InstallBindings(engine::di::Container& container) {
    // The injector must run after the views have set their text pointers; a pointer still null
    // then yields no caption object, and that caption would stay untranslated.
    container.BindExecutionOrder<LocalizationInjector>(kExecutionOrder);
    // Views of this scene and of the project (settings, parents' gate) alike.
    container.BindInterfacesTo<LocalizationInjector>().AsSingle().WithFactory([](engine::di::Container& c) {
        return std::make_shared<LocalizationInjector>(c.ResolveAll<ILocalizable>(),
                                                      c.Resolve<Localization::ILocalizationProvider>(),
                                                      c.Resolve<ILocalizableObjectFactory>());
    });
}

}  // namespace Glossbind

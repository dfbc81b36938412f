#pragma once
// Every scene context: the scene's LocalizationInjector, initialized after everything of the
// default order so that the views' elements are in place.
//   sceneContext.AddInstaller(std::make_shared<Glossbind::LocalizationSceneInstaller>());
#include "engine/di/Installer.h"

namespace Glossbind {

class LocalizationSceneInstaller : public engine::di::Installer {
public:
    static constexpr int kExecutionOrder = 10000;
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Glossbind

#pragma once
// Project context: the provider (LocalizationService::Instance, created while the project
// context starts), the localizable-object factory and the text access strategies.
//   projectContext.AddInstaller(std::make_shared<Glossbind::LocalizationProjectInstaller>());
#include "engine/di/Installer.h"

namespace Glossbind {

class LocalizationProjectInstaller : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace Glossbind

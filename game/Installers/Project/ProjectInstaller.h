#pragma once
// The project context's main installer: start-up settings of the run, the signal bus, the
// long-lived services, the parents' gate signal, and the analytics SDK's start-up object.
#include "engine/di/Installer.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Node.h"

namespace Installers::Project {

class ProjectInstaller : public engine::di::Installer {
public:
    // `persistentRoot` holds what lives across scene loads (the sound channels).
    explicit ProjectInstaller(engine::Node* persistentRoot) : _persistentRoot(persistentRoot) {}
    void InstallBindings(engine::di::Container& container) override;

    // The project-wide signals that are not the window framework's.
    static void DeclareSignals(engine::di::SignalBus& signalBus);

private:
    engine::Node* _persistentRoot;
};

}  // namespace Installers::Project

#pragma once
// Gives a context its layer's windows controller and window signals. The project context
// carries one with Project, every scene context one with Local.
#include "Tessel/Models/EWindowLayer.h"
#include "engine/di/Installer.h"

namespace Tessel {

class TesselInstaller : public engine::di::Installer {
public:
    explicit TesselInstaller(EWindowLayer layer = EWindowLayer::Local) : windowLayer(layer) {}
    void InstallBindings(engine::di::Container& container) override;

    EWindowLayer windowLayer;
};

}  // namespace Tessel

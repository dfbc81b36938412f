#include "Tessel/TesselInstaller.h"

#include "Tessel/Managers/WindowsController.h"
#include "Tessel/UiBindExtensions.h"
#include "engine/di/SignalBusInstaller.h"

namespace Tessel {

void TesselInstaller::InstallBindings(engine::di::Container& container) {
    engine::di::InstallSignalBus(container);  // no-op inside a Context, which binds one itself
    UiBindExtensions::BindWindowsController<WindowsController>(container, windowLayer);
    UiBindExtensions::BindUiSignals(container, windowLayer);
}

}  // namespace Tessel

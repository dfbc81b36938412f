/*
 * Binds one bus per container, built by a factory at container start or at the first resolve if
 * that comes earlier.
 */
#include "engine/di/SignalBusInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"

namespace engine::di {

void InstallSignalBus(Container& container) {
    if (container.HasLocalBinding<SignalBus>()) return;
    container.Bind<SignalBus>()
        .AsSingle()
        .WithFactory([](Container& c) {
            // Without a parent the bus gets null, which ends the lookup chain.
            std::shared_ptr<SignalBus> parent = c.Parent() ? c.Parent()->TryResolve<SignalBus>() : nullptr;
            return std::make_shared<SignalBus>(std::move(parent));
        })
        .NonLazy();
}

}  // namespace engine::di

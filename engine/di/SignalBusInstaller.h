#pragma once
// Binds a SignalBus in a container, as a child of the nearest parent container's bus, so a
// scene bus hands undeclared signals on to the project bus. Does nothing when the container
// already binds one itself.
namespace engine::di {

class Container;

void InstallSignalBus(Container& container);

}  // namespace engine::di

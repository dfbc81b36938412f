/*
 * Resolves the container's signal bus, which must be bound beforehand, and declares the window
 * signals on it under the given layer.
 */
#include "Tessel/UiBindExtensions.h"

#include "Tessel/Signals/WindowSignals.h"

namespace Tessel {

void UiBindExtensions::BindUiSignals(engine::di::Container& container, EWindowLayer layer) {
    using namespace Signals;
    auto bus = container.Resolve<engine::di::SignalBus>();
    bus->DeclareSignal<SignalOpenWindow>(layer);
    bus->DeclareSignal<SignalOpenRootWindow>(layer);
    bus->DeclareSignal<SignalBackWindow>(layer);
    // These four may fire unheard; the three requests above are declared without that allowance.
    bus->DeclareSignal<SignalShowWindow>(layer).OptionalSubscriber();
    bus->DeclareSignal<SignalActiveWindow>(layer).OptionalSubscriber();
    bus->DeclareSignal<SignalFocusWindow>(layer).OptionalSubscriber();
    bus->DeclareSignal<SignalCloseWindow>(layer).OptionalSubscriber();
}

}  // namespace Tessel

/*
 * Plays entry 0 of the animal's list with the happy sound at once, and leaves the fanfare and the
 * finish window to one timer, whose subscription goes back to the caller.
 */
#include "MiniGames/General/Finish/FinishCheer.h"

#include <stdexcept>

#include "MiniGames/Ui/Windows/FinishWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "engine/reactive/FrameStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"

namespace MiniGames::General::Finish {

using Tools::Sounds::GameSounds;

engine::Subscription StartFinishCheer(const FinishCheerConfig& config, engine::di::SignalBus& signalBus,
                                      Tools::Sounds::ISoundService& soundService) {
    if (!config.animal) throw std::invalid_argument("[FinishCheer] no animal");
    // The timer fires after this call has returned, so its callback captures pointers to the two
    // services and a copy of the volume, not the config. The bus and the sound service must
    // outlive the subscription.
    engine::di::SignalBus* bus = &signalBus;
    Tools::Sounds::ISoundService* sound = &soundService;
    float volume = config.finishVolume;
    engine::Subscription timer = engine::Reactive::Timer(config.delaySeconds).Subscribe([bus, sound, volume] {
        sound->GameEffectPlay(GameSounds::Finish, false, volume);
        Tessel::SignalExtensions::OpenWindow<Ui::Windows::FinishWindow>(*bus, Tessel::EWindowLayer::Local);
    });
    soundService.GameEffectPlay(GameSounds::Happy, false, 0.5f);
    engine::SkeletonGraphic* animal = config.animal;
    engine::PlayOnce(*animal, 0, [animal] { animal->PlayAnimation(1, true); });
    return timer;
}

}  // namespace MiniGames::General::Finish

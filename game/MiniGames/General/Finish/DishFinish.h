#pragma once
// The finish step of a dish that the step before hands over whole, under `point` (the burger,
// the hot dog): the dish stands there beside the cheering animal, and the finish cheer leads
// to the shared finish window (FinishCheer). Each game gives its fanfare's volume.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Finish/FinishCheer.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/di/Roles.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::General::Finish {

template <class Game>
class DishFinishView : public Tessel::UiView {
public:
    // Where the step before puts the dish, at half scale and local position zero.
    engine::Node* Point() const { return point; }
    engine::SkeletonGraphic* SkeletonAnimal() const { return skeletonAnimal; }
    // Entry 0 the cheer (once), entry 1 the idle (loop).
    const std::vector<std::string>& AnimationsAnimal() const { return animationsAnimal; }

protected:
    void BindElements() override {
        point = &RequireNode("point");
        skeletonAnimal = Require<engine::SkeletonGraphic>("skeletonAnimal");
        animationsAnimal = skeletonAnimal->animationNames;
        if (animationsAnimal.size() < 2)
            throw std::runtime_error("[UiView] " + GetNode().Name() + "/skeletonAnimal needs a cheer and an idle");
    }

private:
    engine::Node* point = nullptr;
    engine::SkeletonGraphic* skeletonAnimal = nullptr;
    std::vector<std::string> animationsAnimal;
};

template <class Game>
class DishFinishController : public Tessel::UiController<DishFinishView<Game>>,
                             public engine::di::IInitializable,
                             public engine::di::IDisposable {
public:
    using TView = DishFinishView<Game>;

    DishFinishController(std::shared_ptr<TView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Tools::Sounds::ISoundService> soundService)
        : Tessel::UiController<TView>(view), _signalBus(std::move(signalBus)), _soundService(std::move(soundService)) {}

    void Initialize() override {}
    void Dispose() override { _disposable.Clear(); }

protected:
    void OnShow() override {
        // The finish window is a pop-up over this step; when it closes the cheer does not start again.
        if (_shown) return;
        _shown = true;
        _disposable += StartFinishCheer({.animal = this->View->SkeletonAnimal(), .finishVolume = Game::kFinishVolume},
                                        *_signalBus, *_soundService);
    }

private:
    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    bool _shown = false;
};

}  // namespace MiniGames::General::Finish

#pragma once
// The finish step of a dish that the step before hands over whole, under `point` (the burger,
// the hot dog, the pizza, the ice cream): the dish stands there beside the cheering animal, and
// the finish cheer leads to the shared finish window (FinishCheer). Each game gives its
// fanfare's volume; a game whose template names the point otherwise gives kPoint, and one whose
// step before leaves the dish where it was dropped gives kDishScale: the dish snaps onto the
// point at that scale when the step is shown.
#include <memory>
#include <string>
#include <vector>

#include "MiniGames/General/Finish/FinishCheer.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tessel/Abstracts/UiView.h"
#include "engine/di/Roles.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace MiniGames::General::Finish {

template <class Game>
constexpr const char* DishPointName() {
    if constexpr (requires { Game::kPoint; }) return Game::kPoint;
    else return "point";
}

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
        point = &RequireNode(DishPointName<Game>());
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
        if constexpr (requires { Game::kDishScale; }) SnapDish(Game::kDishScale);
        _disposable += StartFinishCheer({.animal = this->View->SkeletonAnimal(), .finishVolume = Game::kFinishVolume},
                                        *_signalBus, *_soundService);
    }

private:
    void SnapDish(float scale) {
        engine::Node& point = *this->View->Point();
        if (point.Children().empty()) return;
        engine::Node& dish = *point.Children().front();
        dish.SetLocalPosition({0, 0});
        dish.localScale = {scale, scale, scale};
    }

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    bool _shown = false;
};

}  // namespace MiniGames::General::Finish

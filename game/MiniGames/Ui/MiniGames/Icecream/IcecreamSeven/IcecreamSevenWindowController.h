#pragma once
// Decorating: the chosen form with its balls comes over from the scooping step; pieces from
// the tray stay where they are dropped on it; next hands the whole ice cream, decorations and
// all, to the finish step.
#include <memory>

#include "MiniGames/General/StepFlow/HandOverStep.h"
#include "MiniGames/Systems/ISelectCapSystem.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamFinish/IcecreamFinishView.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSeven/IcecreamSevenWindowView.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSix/IcecreamSixWindowView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"

namespace MiniGames::Ui::MiniGames::Icecream {

class IcecreamSevenWindowController : public Tessel::UiController<IcecreamSevenWindowView>,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.icecream";

    IcecreamSevenWindowController(std::shared_ptr<IcecreamSevenWindowView> view,
                                  std::shared_ptr<engine::di::SignalBus> signalBus,
                                  std::shared_ptr<Systems::ISelectCapSystem> selectCapSystem,
                                  std::shared_ptr<IcecreamSixWindowView> icecreamSixWindowView,
                                  std::shared_ptr<IcecreamFinishView> icecreamFinishView,
                                  std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                  std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void HandlerBtnNext();
    void HandlerClickTutorialBtn();
    void HandlerClickTutorialCloseBtn();

protected:
    void OnShow() override;

private:
    General::HandOverStep _step;
    std::shared_ptr<Systems::ISelectCapSystem> _selectCapSystem;
    std::shared_ptr<IcecreamSixWindowView> _icecreamSixWindowView;
    std::shared_ptr<IcecreamFinishView> _icecreamFinishView;
};

}  // namespace MiniGames::Ui::MiniGames::Icecream

#pragma once
// Assembling the burger: each tap on an ingredient or a sauce stacks one more layer on the
// bottom bun (each ingredient at most twice, never a sauce on a sauce), a quick double tap on
// the bottom bun takes the top layer off, and the top bun carried onto the stack closes the
// burger. From the moment the lid drops nothing changes the stack any more; two seconds after
// it has settled the burger moves, at half size, to the finish window.
#include <functional>
#include <memory>

#include "MiniGames/General/Gestures/Carry.h"
#include "MiniGames/General/Gestures/DropZone.h"
#include "MiniGames/General/Stacking/LayerStack.h"
#include "MiniGames/General/Taps/DoubleTap.h"
#include "MiniGames/Systems/IBurgerIngredientSystem.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerSix/SixBurgerView.h"
#include "MiniGames/General/Hint/HintPanel.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tessel/Abstracts/UiController.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Roles.h"
#include "engine/di/SignalBus.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Burger {

class SixBurgerController : public Tessel::UiController<SixBurgerView>,
                            public engine::di::IInitializable,
                            public engine::di::IDisposable {
public:
    static constexpr const char* kNameGame = "start.game.burger";
    // Where the finished burger goes: the finish window's point (null: it stays here).
    using FinishPoint = std::function<engine::Node*()>;

    SixBurgerController(std::shared_ptr<SixBurgerView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
                        std::shared_ptr<Systems::IBurgerIngredientSystem> burgerIngredientSystem, FinishPoint finishPoint,
                        std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                        std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;

    void HandlerIngredientClick(int index);
    void HandlerSouceClick(int index);
    void DeleteObj();
    void HandlerTutorialBtnClick();
    void HandlerTutorialCloseBtnClick();

    const General::LayerStack& Stack() const { return *_stack; }
    bool IsClosed() const { return _closed; }

protected:
    void OnShow() override;

private:
    void Click();
    void Place(const IngredientBurgerView& record, engine::Button& button);
    // Released over the stack, with at least one layer on it, before the burger was closed.
    bool LidLands() const;
    void Close();
    void HandOver();

    std::shared_ptr<engine::di::SignalBus> _signalBus;
    std::shared_ptr<Systems::IBurgerIngredientSystem> _burgerIngredientSystem;
    FinishPoint _finishPoint;
    std::shared_ptr<Tools::Analytic::IAnalyticService> _analyticService;
    std::shared_ptr<Tools::Sounds::ISoundService> _soundService;
    engine::SubscriptionSet _disposable;
    std::unique_ptr<General::HintPanel> _hint;
    std::unique_ptr<General::LayerStack> _stack;
    std::unique_ptr<General::Gestures::Carry> _lid;
    std::unique_ptr<General::Gestures::DropZone> _lidOverStack;
    General::DoubleTap _bunTaps;
    bool _closed = false;
};

}  // namespace MiniGames::Ui::MiniGames::Burger

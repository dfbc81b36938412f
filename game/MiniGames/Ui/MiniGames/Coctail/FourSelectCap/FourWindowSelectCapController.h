/*
 * Declares the controller that joins the cup view to the cocktail service. Clicks enter through
 * the subscriptions made in Initialize and pass through HandlerSelectCapsClick, while the two
 * tutorial handlers only forward to the hint panel.
 */
#pragma once
// The choice of cup: a pick names the cup's skin ("cups/1/" … "cups/4/"), the cups slide off
// to both sides, and the decoration window opens with the picked cup.
#include <memory>
#include <string>

#include "MiniGames/Ui/MiniGames/Coctail/CocktailStep.h"
#include "MiniGames/Ui/MiniGames/Coctail/FourSelectCap/FourWindowSelectCapView.h"
#include "Tessel/Abstracts/UiController.h"
#include "engine/di/Roles.h"
#include "engine/reactive/Subscription.h"

namespace MiniGames::Ui::MiniGames::Coctail {

class FourWindowSelectCapController : public Tessel::UiController<FourWindowSelectCapView>,
                                      public engine::di::IInitializable,
                                      public engine::di::IDisposable {
public:
    // Signed per side where it is used: -2000 for the left pictures, 2000 for the right ones.
    static constexpr float kSlideX = 2000;
    static constexpr float kSlideSeconds = 0.5f;

    FourWindowSelectCapController(
        std::shared_ptr<FourWindowSelectCapView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
        std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> selectMiniGamesCocktailService,
        std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
        std::shared_ptr<Tools::Sounds::ISoundService> soundService);

    void Initialize() override;
    void Dispose() override;
    void HandlerSelectCapsClick(const std::string& value);
    void HandlerClickTutorialBtn() { _hint.Open(); }
    void HandlerClickTutorialCloseBtn() { _hint.Close(); }

private:
    General::StepServices _step;
    std::shared_ptr<::MiniGames::Service::ISelectMiniGamesCocktailService> _selectMiniGamesCocktailService;
    // Built from _step in the constructor's initializer list, so it must stay declared after it.
    General::HintPanel _hint;
    engine::SubscriptionSet _disposable;
    // Becomes true when the right-hand slides first complete and makes later completions return
    // early.
    bool _opened = false;
};

}  // namespace MiniGames::Ui::MiniGames::Coctail

/*
 * Carries out a recipe row: it opens the step with music, selection and windows in the row's
 * order, reports events under the row's game name, and closes the step by requesting the next
 * window. Start comes first, Send serves the stages in between, and Finish sends its own last
 * event. Hint builds a panel that shares the frame's analytics and sound services.
 */
#include "MiniGames/General/Mixing/MixingFrame.h"

#include "MiniGames/Ui/Windows/GeneralSceneWindow.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tools/Analytic/AnalyticConstants.h"

namespace MiniGames::General::Mixing {

using Tessel::EWindowLayer;
using Tessel::SignalExtensions;

// The recipe is kept by reference, so it must outlive the frame; the rows in MixingRecipes.cpp are
// statics and do.
MixingFrame::MixingFrame(const MixingRecipe& recipe, std::shared_ptr<engine::di::SignalBus> signalBus,
                         std::shared_ptr<Service::ISelectMiniGamesService> select,
                         std::shared_ptr<Tools::Analytic::IAnalyticService> analytics,
                         std::shared_ptr<Tools::Sounds::ISoundService> sound)
    : recipe_(recipe),
      signalBus_(std::move(signalBus)),
      select_(std::move(select)),
      analytics_(std::move(analytics)),
      sound_(std::move(sound)) {}

void MixingFrame::Start() const {
    auto music = [this] { sound_->MusicPlay(recipe_.music, true, recipe_.volume); };
    auto select = [this] {
        // Either null skips the whole selection, including the reset, so the earlier selection
        // stays as it was.
        if (!recipe_.select || !select_) return;
        // The reset comes before the row's own call, which would otherwise be undone by it.
        select_->ResetSelect(false);
        (select_.get()->*recipe_.select)(true);
    };
    auto windows = [this] {
        SignalExtensions::OpenWindow(*signalBus_, recipe_.window, EWindowLayer::Local);
        SignalExtensions::OpenWindow<Ui::Windows::GeneralSceneWindow>(*signalBus_, EWindowLayer::Local);
    };
    // There is no default case: a new Start value without a case here would open no window and
    // play no music.
    switch (recipe_.start) {
        case MixingRecipe::Start::MusicSelectionWindows: music(), select(), windows(); break;
        case MixingRecipe::Start::SelectionWindowsMusic: select(), windows(), music(); break;
        case MixingRecipe::Start::WindowsMusic: windows(), music(); break;
    }
}

void MixingFrame::Send(const std::string& name) const {
    analytics_->SendEventSafe(Tools::Analytic::AnalyticConstants::ActionOneOption(recipe_.game, name));
}

void MixingFrame::Finish() const {
    Send("spoon.mix");
    // Opened by name: the next step's window is bound by its scene once that step exists; until
    // then the windows controller reports the request and this step stays on screen.
    SignalExtensions::OpenWindow(*signalBus_, std::string(Ui::Windows::EWindowName(recipe_.next)), EWindowLayer::Local);
    SignalExtensions::OpenWindow<Ui::Windows::GeneralSceneWindow>(*signalBus_, EWindowLayer::Local);
}

// The row overrides the caller's game and lockWhileOpen. A firstTrigger set by the caller survives
// unless the row asks for "IsIdle".
HintPanel MixingFrame::Hint(HintPanelConfig config) const {
    config.game = recipe_.game;
    config.lockWhileOpen = recipe_.hintLocksButton;
    if (recipe_.hintIdleFirst) config.firstTrigger = "IsIdle";
    return HintPanel(std::move(config), analytics_, sound_);
}

}  // namespace MiniGames::General::Mixing

/*
 * Decorates scene nodes borrowed from the scooping step. The forms are taken from that step's view
 * at initialization, the chosen one is moved under this window's point on show, and the next
 * button passes it to the finish view's point. The selected cap value picks the form both on show
 * and on hand-over, so the two agree only while that value stays the same.
 */
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamSeven/IcecreamSevenWindowController.h"

#include "MiniGames/Icecream/DragIngredientIcecream.h"
#include "MiniGames/Ui/MiniGames/Icecream/IcecreamElements.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "engine/scene/Node.h"

namespace MiniGames::Ui::MiniGames::Icecream {

using Tools::Sounds::GameSounds;

IcecreamSevenWindowController::IcecreamSevenWindowController(
    std::shared_ptr<IcecreamSevenWindowView> view, std::shared_ptr<engine::di::SignalBus> signalBus,
    std::shared_ptr<Systems::ISelectCapSystem> selectCapSystem,
    std::shared_ptr<IcecreamSixWindowView> icecreamSixWindowView,
    std::shared_ptr<IcecreamFinishView> icecreamFinishView,
    std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
    std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _step({kNameGame, std::move(signalBus), std::move(analyticService), std::move(soundService)},
            {"choose.decorations.confirm", std::string(Windows::EWindowName(Windows::EWindow::IcecreamFinish))}),
      _selectCapSystem(std::move(selectCapSystem)),
      _icecreamSixWindowView(std::move(icecreamSixWindowView)),
      _icecreamFinishView(std::move(icecreamFinishView)) {}

// The scooping view must have bound its elements by now, because its list of forms is copied here.
// The copy holds the same node pointers, so both views refer to the same forms.
void IcecreamSevenWindowController::Initialize() {
    // The forms are the scooping step's: the balls placed there are the ones decorated here.
    View->SetGlass(_icecreamSixWindowView->Glass());
    std::vector<engine::Node*> slots;
    // The slots of all forms are gathered, not just the chosen one's, since the cap value is not
    // read until OnShow.
    for (engine::Node* form : View->Glass()) slots.push_back(&ChildElement(*form, "decorSlot"));
    for (auto* item : View->Decorations()) item->Setup(View->DragSlot(), slots);
    _step.Wire(*View->BtnNext(), [this] { HandlerBtnNext(); }, General::StepHintOf(*View));
}

void IcecreamSevenWindowController::Dispose() { _step.Dispose(); }

void IcecreamSevenWindowController::OnShow() {
    // After the hand-over the form hangs under the finish view, and a repeated show would pull it
    // back here.
    if (_step.Dish().Done()) return;
    engine::Node* form = View->Glass()[size_t(_selectCapSystem->CountCap().Value())];
    form->SetActive(true);
    engine::Node* point = View->GlassPoint();
    form->SetParent(point, true);
    // Set after the reparenting, so the form stands on the point wherever it stood in the scooping
    // window.
    form->SetWorldPosition(point->WorldPosition());
}

void IcecreamSevenWindowController::HandlerBtnNext() {
    // The whole ice cream, decorations and all, goes onto the finish's pedestal.
    _step.Dish().Run(*View->Glass()[size_t(_selectCapSystem->CountCap().Value())],
                  [this](engine::Node& form) { form.SetParent(_icecreamFinishView->Point(), true); });
}

void IcecreamSevenWindowController::HandlerClickTutorialBtn() { _step.Hint().Open(); }
void IcecreamSevenWindowController::HandlerClickTutorialCloseBtn() { _step.Hint().Close(); }

}  // namespace MiniGames::Ui::MiniGames::Icecream

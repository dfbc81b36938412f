/*
 * Runs the pouring of batter from contact to return. Initialize wires the bowl's carry, its
 * trigger contacts and the hint; a slot contact passes through SlotEntered to CheckedForm, which
 * glides the bowl to the form and starts the pour. The skeleton's "start" event then fills the
 * form, and its "end" event sends the bowl home. View->isDrag is the lock over this whole stretch:
 * CheckedForm sets it and the end of the return clears it.
 */
#include "MiniGames/Ui/MiniGames/Cake/SecondCake/SecondCakeController.h"

#include "MiniGames/Cake/DragCakeView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "MiniGames/General/StepFlow/NextStep.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/TriggerEvents.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonPlayback.h"
#include "engine/ui/Button.h"

namespace MiniGames::Ui::MiniGames::Cake {

using engine::Ease;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

using ::MiniGames::Cake::DragCakeView;

SecondCakeController::SecondCakeController(std::shared_ptr<SecondCakeView> view,
                                           std::shared_ptr<engine::di::SignalBus> signalBus,
                                           std::shared_ptr<Systems::ICakePutSystem> cakePutSystem,
                                           std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                           std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _cakePutSystem(std::move(cakePutSystem)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void SecondCakeController::Initialize() {
    View->StartAnim = 1;
    View->EndAnim = 0;
    View->SettingsScaleFactor();
    engine::SkeletonGraphic& bowl = *View->BowlAnim();
    General::Gestures::CarryConfig carry;
    carry.element = &bowl;
    carry.home = &View->startPos;
    carry.scaleFactor = &View->scaleFactor;
    carry.pickedUp = [this] { BeginDrag(); };
    _bowl = std::make_unique<General::Gestures::Carry>(std::move(carry));
    General::Gestures::CarryHooks hooks;
    // During a pour the finger neither moves the bowl nor sends it home on release;
    // HandlerEventEnd alone brings it back then.
    hooks.follows = [this] { return !View->isDrag; };
    hooks.goesHome = [this] { return !View->isDrag; };
    hooks.released = [this] { _held = false; };
    _compositeDisposable += _bowl->Wire(std::move(hooks));
    _compositeDisposable += engine::OnTrigger(bowl.GetNode(), engine::TriggerPhase::Enter,
                                              [this](const engine::Contact2D& c) {
                                                  // SlotOf's result counts slots from 1, and 0 means
                                                  // the contact is no slot and is ignored.
                                                  if (int n = DragCakeView::SlotOf(c.otherName)) SlotEntered(n);
                                              });
    _compositeDisposable += engine::OnTrigger(bowl.GetNode(), engine::TriggerPhase::Exit,
                                              [this](const engine::Contact2D& c) {
                                                  if (int n = DragCakeView::SlotOf(c.otherName)) _cakePutSystem->CheckPoint(n, false);
                                              });
    // The cake's hint button stays enabled while its panel is open.
    _hint = std::make_unique<General::HintPanel>(
        General::HintPanelConfig{View->BtnTutorial(), View->BtnTutorialClose(), View->WindowTutorial(), kNameGame, false},
        _analyticService, _soundService);
    _hint->Subscribe(_compositeDisposable);
    _compositeDisposable +=
        engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerClickTutorialBtn(); });
}

void SecondCakeController::Dispose() {
    // Kept outside the composite set because each pour replaces it, so it has to be released
    // separately.
    _pourEvents.Dispose();
    _compositeDisposable.Clear();
}

// Picking the bowl up hides the cake wrappers. A touch during a pour leaves _held false, so it
// cannot start another one.
void SecondCakeController::BeginDrag() {
    for (engine::Node* wrapper : View->CakeWrapper()) wrapper->SetActive(false);
    _held = !View->isDrag;
}

void SecondCakeController::SlotEntered(int n) {
    // The point is raised just for this call: CheckedForm gets the flag read back through IsPoint,
    // and it is lowered again below whether or not a pour began. Slot n becomes form index n - 1,
    // so slot 1 fills form 0.
    _cakePutSystem->CheckPoint(n, true);
    // Only the bowl in the finger pours, and only into one form at a time: two slots reached in
    // the same physics step would otherwise start two pours and leave one form empty.
    if (_held && !View->isDrag) CheckedForm(*View->BowlAnim(), _cakePutSystem->IsPoint(n).Value(), n - 1);
    _cakePutSystem->CheckPoint(n, false);
}

// The collider goes off and isDrag goes up before the glide starts, not when it ends, so a second
// contact during the half second of travel stops at the first check.
void SecondCakeController::CheckedForm(engine::SkeletonGraphic& item, bool value, int k) {
    if (!value || View->isDrag) return;
    if (auto* box = item.GetNode().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    View->isDrag = true;
    engine::SkeletonGraphic* bowl = &item;
    engine::Tweens::Move(item.GetNode(), View->PointsDough()[size_t(k)]->WorldPosition(), 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([this, bowl, k] {
            bowl->PlayAnimation(View->StartAnim, false);
            _pourEvents = engine::OnSkeletonEvent(*bowl, [this](const std::string& name) {
                HandlerEventStart(name);
                HandlerEventEnd(name);
            });
            // Remembers which form to fill, since HandlerEventStart receives an event name and no
            // index.
            View->CupCakesAnimation = View->CupCakesAnim()[size_t(k)];
            // Counted on arrival, so the events run "add.dough.1", "add.dough.2" and so on in
            // order of pouring, whichever slot was chosen.
            View->countDough += 1;
            _analyticService->SendEventSafe(
                AnalyticConstants::ActionOneOption(kNameGame, "add.dough." + std::to_string(View->countDough)));
        });
    // Nothing in this class turns the slot's collider on again, which keeps the bowl from pouring
    // into the same form twice.
    View->PointsCollider()[size_t(k)]->SetEnabled(false);
}

void SecondCakeController::HandlerEventStart(const std::string& name) {
    if (name != "start") return;
    _soundService->GameEffectPlay(GameSounds::DoughPour, false, 1.0f);
    if (View->CupCakesAnimation) View->CupCakesAnimation->PlayAnimation(0, false);
}

// All that follows the pour waits in GoHome's callback, so the lock and the disabled collider last
// until the bowl is back in its place. Clearing them at the event itself would let the gliding
// bowl be grabbed halfway.
void SecondCakeController::HandlerEventEnd(const std::string& name) {
    if (name != "end") return;
    engine::SkeletonGraphic* bowl = View->BowlAnim();
    _bowl->GoHome([this, bowl] {
        View->isDrag = false;
        if (auto* box = bowl->GetNode().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
        // Pours sit at odd indices and idles at even ones, so both step by two. The first pour
        // plays 1 and then idles on 2; the fourth plays 7 and idles on 8.
        View->StartAnim += 2;
        View->EndAnim += 2;
        bowl->PlayAnimation(View->EndAnim, true);
        _cakePutSystem->CheckCupcake(1);
        _pourEvents.Dispose();
        // First true at a count of four; earlier returns just leave the bowl ready for the next
        // form.
        if (_cakePutSystem->CountCupcake().Value() > 3) {
            General::OpenNextStep(*_signalBus, std::string(Windows::EWindowName(Windows::EWindow::CakeThird)));
        }
    });
}

// Any stage other than 0 or 1 sets no trigger.
void SecondCakeController::HandlerClickTutorialBtn() {
    int stage = _cakePutSystem->CountTutorial().Value();
    if (stage == 0) View->Animator()->SetTrigger("IsDrag");
    else if (stage == 1) View->Animator()->SetTrigger("IsBowl");
}

}  // namespace MiniGames::Ui::MiniGames::Cake

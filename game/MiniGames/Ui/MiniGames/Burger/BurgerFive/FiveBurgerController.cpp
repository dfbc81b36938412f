/*
 * Runs the burger's frying step in a fixed order: choose an ingredient, confirm it, bring it to
 * the pan, salt it, fry it and plate it, which opens the next step. The shared FryingPan handles
 * the pan and calls back through hooks, while this code handles the choice and the salt. Progress
 * lives in the view: countTutorial picks the hint, and isSalt marks the salting as finished. Each
 * stage wires or unlocks the next, so their order matters.
 */
#include "MiniGames/Ui/MiniGames/Burger/BurgerFive/FiveBurgerController.h"

#include <algorithm>

#include "MiniGames/Burger/IngredientBurgerView.h"
#include "MiniGames/Ui/Windows/EWindow.h"
#include "Tools/Analytic/AnalyticConstants.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/PointerEvents.h"
#include "engine/motion/Tweens.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/reactive/UiStreams.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace MiniGames::Ui::MiniGames::Burger {

using engine::Ease;
using Tools::Analytic::AnalyticConstants;
using Tools::Sounds::GameSounds;

namespace {
// The shaker's entries.
constexpr int kSaltIdle = 0;
constexpr int kSaltOverPan = 1;
constexpr int kSaltShake = 2;
constexpr int kSaltTilt = 3;

// Scale the chosen ingredient's picture grows to from zero.
constexpr float kChosenScale = 2.6f;
constexpr float kStripAway = -1400;  // anchored y that takes the strip below the screen
// The order is part of the data: a name's position here is its position in the view's
// IngredientReady list.
const char* const kCookedNames[] = {"cutlet", "steak", "fish.cutlet", "fish", "egg", "bacon"};

// Plays one animation once and then another in a loop. If the first yields no entry, the loop
// isn't started either.
void PlayThenLoop(engine::SkeletonGraphic& skeleton, int once, int loop) {
    auto entry = skeleton.PlayAnimation(once, false);
    // The callback runs after this function returns, so the skeleton has to outlive the animation.
    engine::SkeletonGraphic* s = &skeleton;
    if (entry) entry->onComplete = [s, loop] { s->PlayAnimation(loop, true); };
}
}  // namespace

// Maps an ingredient's name to its cooked sprite by position: "egg" is at 4, so it needs at least
// five entries in IngredientReady. An unknown name or a list that is too short gives an empty
// string.
std::string FiveBurgerController::CookedSprite(const FiveBurgerView& view, const std::string& name) {
    for (size_t i = 0; i < std::size(kCookedNames); ++i)
        if (name == kCookedNames[i] && i < view.IngredientReady().size()) return view.IngredientReady()[i];
    return "";
}

FiveBurgerController::FiveBurgerController(std::shared_ptr<FiveBurgerView> view,
                                           std::shared_ptr<engine::di::SignalBus> signalBus,
                                           std::shared_ptr<Systems::IBurgerIngredientSystem> burgerIngredientSystem,
                                           std::shared_ptr<Tools::Analytic::IAnalyticService> analyticService,
                                           std::shared_ptr<Tools::Sounds::ISoundService> soundService)
    : UiController(std::move(view)),
      _signalBus(std::move(signalBus)),
      _burgerIngredientSystem(std::move(burgerIngredientSystem)),
      _analyticService(std::move(analyticService)),
      _soundService(std::move(soundService)) {}

void FiveBurgerController::Initialize() {
    View->SettingsScaleFactor();
    const auto& strip = View->Ingredients();
    for (size_t i = 0; i < strip.size(); ++i)
        _disposable += engine::OnClickAsObservable(*strip[i]).Subscribe([this, i] { HandlerBtnClickIngredient(int(i)); });
    _disposable +=
        engine::OnClickAsObservable(*View->ApproveBtnIngredient()).Subscribe([this] { HandlerApproveIngredientClick(); });
    // Hidden until something is chosen, so an empty choice can't be confirmed.
    View->ApproveBtnIngredient()->GetNode().SetActive(false);
    _hint = std::make_unique<General::HintPanel>(General::HintPanelOf(*View, kNameGame), _analyticService, _soundService);
    _disposable += engine::OnClickAsObservable(*View->BtnTutorial()).Subscribe([this] { HandlerTutorialBtnClick(); });
    _disposable += engine::OnClickAsObservable(*View->CloseTutorial()).Subscribe([this] { HandlerTutorialCloseBtnClick(); });

    // The hooks read the view when they are called, not now, because the ingredient is chosen
    // after this setup. The food reaching the pan is what wires the salt shaker.
    _pan = std::make_unique<General::FryingPan>(
        View->Parts(),
        General::FryingConfig{.game = kNameGame, .panPoint = {-1118, 329}, .platePoint = {0, 40}, .tapReportedAtTap = true},
        General::FryingHooks{
            .panSkin = [this] { return View->NameSkins()[size_t(View->countIngredient)]; },
            .cookedSprite = [this] { return CookedSprite(*View, View->nameIngredient); },
            .staysUnturned = [this] { return View->countIngredient == kEgg; },
            .inPan =
                [this] {
                    View->countTutorial += 1;
                    WireSalt();
                },
            // The salt melts into the food as it fries.
            .stoveOn = [this] { engine::Tweens::Fade(*View->SaltOnPan(), 0, 1.5f); },
            .plated =
                [this] {
                    General::OpenNextStep(*_signalBus, std::string(Windows::EWindowName(Windows::EWindow::BurgerSix)));
                },
        },
        _analyticService, _soundService);
    _disposable += _pan->Wire();
    // The picture stays invisible until a choice scales it up.
    View->Ingredient()->GetNode().localScale = {0, 0, 0};
}

void FiveBurgerController::Dispose() {
    if (_pan) _pan->Stop();
    _disposable.Clear();
}

// Hiding stops the pan but keeps the subscriptions, which last until Dispose.
void FiveBurgerController::OnHide() {
    if (_pan) _pan->Stop();
}

void FiveBurgerController::Click() { _soundService->BtnEffectPlay(GameSounds::BtnClick, false, 1.0f); }

// The index of the tapped button also selects the entry in Records and later the pan's skin in
// NameSkins, so the three lists must keep the same order. Until confirmation, another tap simply
// replaces the choice.
void FiveBurgerController::HandlerBtnClickIngredient(int index) {
    // The choice is final once confirmed: "choose.main.ingredient" has been sent for it.
    if (_confirmed) return;
    Click();
    const auto& record = *View->Records()[size_t(index)];
    View->countIngredient = index;
    _burgerIngredientSystem->SelectIngredient(index);
    engine::Image& ingredient = *View->Ingredient();
    ingredient.sprite = record.Ingredient();
    View->nameIngredient = record.Name();
    engine::Node& picture = ingredient.GetNode();
    // Ends the growth started by a previous tap, so that two tweens don't scale the same picture.
    engine::Tweens::Kill(picture);
    picture.localScale = {0, 0, 0};
    engine::Tweens::Scale(picture, kChosenScale, 0.2f).SetEase(Ease::OutExpo);
    ingredient.SetNativeSize();
    // The chosen button stands out from the others.
    const auto& strip = View->Ingredients();
    // Runs over the whole strip so that the button chosen before shrinks back: the new one goes to
    // 1.12, the rest to 1.
    for (size_t i = 0; i < strip.size(); ++i)
        engine::Tweens::Scale(strip[i]->GetNode(), int(i) == index ? 1.12f : 1.0f, 0.2f).SetEase(Ease::OutBack);
    View->ApproveBtnIngredient()->GetNode().SetActive(true);
}

// Locks the choice, reports it and slides the strip away. The flag is set first, so neither a
// second confirmation nor a further choice gets through.
void FiveBurgerController::HandlerApproveIngredientClick() {
    if (_confirmed) return;
    _confirmed = true;
    Click();
    // Moves the hint from choosing to dragging.
    View->countTutorial += 1;
    View->ApproveBtnIngredient()->interactable = false;
    for (engine::Button* button : View->Ingredients()) button->interactable = false;
    _analyticService->SendEventSafe(
        AnalyticConstants::ActionTwoOption(kNameGame, "choose.main.ingredient", View->nameIngredient));
    // The pan's holder is wired once the strip has gone, not while it is still sliding.
    engine::Tweens::MoveAnchoredY(View->ScrollView(), kStripAway, 0.5f).SetEase(Ease::Linear).OnComplete([this] {
        _disposable += _pan->WireHolder();
    });
}

// Makes the shaker draggable and tracks whether it is over the pan. Called when the food is in the
// pan, so there is no salting before that. The hooks all consult isSalt except the release hook,
// which just restores the idle animation.
void FiveBurgerController::WireSalt() {
    engine::SkeletonGraphic& salt = *View->SaltSkeleton();
    General::Gestures::CarryConfig carry;
    carry.element = &salt;
    carry.scaleFactor = &View->scaleFactor;
    carry.staysInert = [this] { return View->isSalt; };
    _salt = std::make_unique<General::Gestures::Carry>(std::move(carry));
    // Contact with "Pan" sets isAction, and leaving it clears the flag; TouchSaltAnim ignores
    // movement without it.
    _saltOverPan = std::make_unique<General::Gestures::DropZone>(salt.GetNode(), std::vector<std::string>{"Pan"});
    _disposable += _saltOverPan->Wire(
        [this](const engine::Contact2D&) {
            if (View->isSalt) return;
            View->isAction = true;
            PlayThenLoop(*View->SaltSkeleton(), kSaltTilt, kSaltOverPan);
        },
        [this] {
            View->isAction = false;
            if (!View->isSalt) View->SaltSkeleton()->PlayAnimation(kSaltIdle, true);
        });
    General::Gestures::CarryHooks hooks;
    hooks.follows = [this] { return !View->isSalt; };
    hooks.moved = [this](const engine::PointerEventData& e) {
        if (!View->isSalt) TouchSaltAnim(e);
    };
    hooks.goesHome = [this] { return !View->isSalt; };
    hooks.released = [this] { View->SaltSkeleton()->PlayAnimation(kSaltIdle, true); };
    _disposable += _salt->Wire(std::move(hooks));
}

// Turns the drag's movement over the pan into salt. One pointer event can yield several strokes,
// which are handled in order.
void FiveBurgerController::TouchSaltAnim(const engine::PointerEventData& data) {
    if (!View->isAction) return;
    for (General::Gestures::Stroke stroke : _shakes.Measure(data)) {
        // A back stroke re-arms the sound, so it plays once per shake and not on each counted
        // stroke.
        if (stroke == General::Gestures::Stroke::Back) View->isSound = false;
        if (stroke != General::Gestures::Stroke::Counts) continue;
        if (!View->isSound) {
            _soundService->GameEffectPlay(GameSounds::Shiver, false, 1.0f);
            View->isSound = true;
        }
        // The amount depends on frame time: at 60 frames a second a counted stroke adds about
        // 0.17.
        View->countSalt += engine::Time::deltaTime * 10;
        PlayThenLoop(*View->SaltSkeleton(), kSaltShake, kSaltOverPan);
        View->SaltGrains()->Play();
        // The salt's opacity follows progress: half of kSaltNeeded gives 0.5, and the cap holds it
        // at 1 when the last stroke overshoots.
        View->SaltOnPan()->color.a = std::min(1.0f, View->countSalt / kSaltNeeded);
        if (View->countSalt < kSaltNeeded) continue;
        // Already set once the salting has been completed, so SaltDone can't run twice.
        if (View->isSaltTutorial) return;
        SaltDone();
        // Leaves any remaining strokes of this event unused, since the salting is over.
        return;
    }
}

// Closes the salting stage and hands over to the stove.
void FiveBurgerController::SaltDone() {
    _analyticService->SendEventSafe(AnalyticConstants::ActionOneOption(kNameGame, "add.salt.to.pan"));
    View->isSaltTutorial = true;
    View->countTutorial += 1;
    // From here the carry hooks refuse to follow the finger or return the shaker, which is why
    // GoHome is called explicitly below.
    View->isSalt = true;
    View->SaltGrains()->Stop();
    View->SaltSkeleton()->PlayAnimation(kSaltIdle, true);
    _salt->SetTouchable(false);
    _salt->GoHome();
    // Comes last, when the shaker is already locked and on its way back.
    _pan->ReadyForStove();
}

void FiveBurgerController::HandlerTutorialBtnClick() {
    _hint->Open();
    // Indexed by countTutorial, which goes up by one on confirming, on the food reaching the pan
    // and on finishing the salt. Counted from 0, the hint after confirming is therefore "IsDrag"
    // and the one after salting "IsFlip".
    static const char* const kTriggers[] = {"IsSelect", "IsDrag", "IsSalt", "IsFlip"};
    // Outside the table no trigger is set, though the panel has already been opened.
    if (View->countTutorial >= 0 && View->countTutorial < int(std::size(kTriggers)))
        View->Animator()->SetTrigger(kTriggers[View->countTutorial]);
}

void FiveBurgerController::HandlerTutorialCloseBtnClick() {
    _hint->Close();
}

}  // namespace MiniGames::Ui::MiniGames::Burger

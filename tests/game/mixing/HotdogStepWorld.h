/*
 * Builds a playable mixing step for the tests and records what it does. A Step struct names the
 * controller, view, template, events and windows of one game, and StepWorld<Step> turns it into a
 * running scene: the constructor listens for window requests, creates the view and the controller
 * and runs a frame. Tests then move the finger, by hand or through the Do helpers, and read the
 * view's state and the recorded actions, sounds and windows. The helpers have to follow the order
 * of the game, because a finished stage unmasks a later one.
 */
#pragma once
// A mixing step (the hot dog's, the burger's under other names, or any variant's) built from its real template on a 1920×1080 canvas, with recording
// services and a frame loop like the app's (input, fixed physics steps, frame hooks, the tree).
// A finger is driven in screen pixels at the centres of the step's elements.
#include <memory>
#include <string>
#include <vector>

#include "Installers/GameComponents.h"
#include "MiniGames/General/Mixing/MixingRecipe.h"
#include "MiniGames/Service/Impls/SelectMiniGamesService.h"
#include "MiniGames/Ui/MiniGames/Burger/BurgerFirst/BurgerFirstWindowController.h"
#include "MiniGames/Ui/MiniGames/Hotdog/HotdogFirst/HotdogFirstWindowController.h"
#include "Tessel/InstantiateView.h"
#include "Tessel/Models/EWindowLayer.h"
#include "Tessel/Models/ViewTemplate.h"
#include "Tessel/Signals/WindowSignals.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "Tools/Sounds/ISoundService.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/RecordingServices.h"
#include "support/TouchWorld.h"

namespace mixingtest {

using Tools::Sounds::GameSounds;

// The games whose mixing step is this one under other names.
struct HotdogStep {
    using Controller = MiniGames::Ui::MiniGames::Hotdog::HotdogFirstWindowController;
    using View = MiniGames::Ui::MiniGames::Hotdog::HotdogFirstWindowView;
    static constexpr const char* kTemplate = "HotdogFirst";
    static constexpr const char* kGame = "start.game.hotdog";
    // The form in which `opened` records a window requested by type. kNext is a plain name
    // instead, because the next step is requested by name.
    static constexpr const char* kWindow = "MiniGames::Ui::Windows::HotdogFirstWindow";
    static constexpr const char* kNext = "HotdogSecond";
    static constexpr GameSounds kMusic = GameSounds::GamePlayMusicSix;
    static const MiniGames::General::Mixing::MixingRecipe& Recipe() { return MiniGames::General::Mixing::HotdogRecipe(); }
};
struct BurgerStep {
    using Controller = MiniGames::Ui::MiniGames::Burger::BurgerFirstWindowController;
    using View = MiniGames::Ui::MiniGames::Burger::BurgerFirstWindowView;
    static constexpr const char* kTemplate = "BurgerFirst";
    static constexpr const char* kGame = "start.game.burger";
    static constexpr const char* kWindow = "MiniGames::Ui::Windows::BurgerFirstWindow";
    static constexpr const char* kNext = "SecondBurger";
    static constexpr GameSounds kMusic = GameSounds::GamePlayMusicFive;
    static const MiniGames::General::Mixing::MixingRecipe& Recipe() { return MiniGames::General::Mixing::BurgerRecipe(); }
};
using Skeleton = engine::SkeletonGraphic;

using testsupport::RecordingSounds;

// The step's events without the game name, in order; another game's event reads "?".
class RecordingAnalytics : public testsupport::RecordingAnalytics {
public:
    explicit RecordingAnalytics(std::string game) : game_(std::move(game)) {}
    std::vector<std::string> actions;
    // The base class gets the full event first. The size is tested before the parts are read:
    // three parts with "start.game.hotdog" in the middle and "use.sugar" at the end are kept as
    // "use.sugar" in the hot dog's world.
    void SendEventSafe(const Tools::Analytic::EventMessage& e) override {
        testsupport::RecordingAnalytics::SendEventSafe(e);
        actions.push_back(e.size() == 3 && e[1] == game_ ? e[2] : "?");
    }

private:
    std::string game_;
};

template <class Step>
class StepWorld : public testsupport::TouchWorld {
public:
    using HotdogFirstWindowController = typename Step::Controller;
    using HotdogFirstWindowView = typename Step::View;

    StepWorld() : TouchWorld(1920, 1080) {
        // Declared and subscribed before Initialize, because the windows opened at the start are
        // part of what the tests check.
        bus->DeclareSignal<Tessel::Signals::SignalOpenWindow>(Tessel::EWindowLayer::Local);
        openSub = bus->Subscribe<Tessel::Signals::SignalOpenWindow>(
            Tessel::EWindowLayer::Local, [this](const Tessel::Signals::SignalOpenWindow& s) {
                opened.push_back(s.Name ? *s.Name : s.Type->Name());
                // A count rather than a copy: it tells which of the recorded sound calls came
                // before this window.
                soundsAtOpen.push_back(sounds->calls.size());
                selectedAtOpen.push_back(select->IsHotDog().Value() || select->IsBurger().Value() ||
                                         select->IsCake().Value());
            });
        // Comes before the view, so that the template can be built with the game's own component
        // types.
        Installers::RegisterGameComponents();  // the game's own template components
        view = Tessel::InstantiateView<HotdogFirstWindowView>(
            container, Tessel::ViewTemplate::Named(Step::kTemplate), &canvas.Root());
        // A step whose controller takes other services says how to build it.
        if constexpr (requires { Step::Make(view, bus, select, analytics, sounds); })
            controller = Step::Make(view, bus, select, analytics, sounds);
        else
            controller = std::make_shared<HotdogFirstWindowController>(view, bus, select, analytics, sounds);
        controller->Initialize();
        Frame();
    }
    // The controller is disposed while its view still exists. Destroying the view's node goes
    // through a queue, and the flush empties it here, before the canvas goes.
    ~StepWorld() override {
        controller->Dispose();
        view->GetNode().Destroy();
        engine::DestroyQueue::Flush(0);
    }

    // Throws instead of returning null, so a name missing from the template fails the test with
    // that name.
    engine::Node& Element(const std::string& name) const {
        engine::Node* n = view->GetNode().FindDescendant(name);
        if (!n) throw std::runtime_error("no element " + name);
        return *n;
    }
    // Lets the base class's finger calls take element names.
    engine::Vec2 Locate(const std::string& name) const override { return ScreenOf(Element(name)); }

    // The elements every mixing step has, whichever way its view holds them.
    Skeleton* Bowl() const { return Pick(&Elements::bowlAnim, [](auto& v) { return v.BowlAnim(); }); }
    engine::Button* HintButton() const { return Pick(&Elements::btnTutorial, [](auto& v) { return v.BtnTutorial(); }); }
    engine::Node* HintPanel() const { return Pick(&Elements::windowTutorial, [](auto& v) { return v.WindowTutorial(); }); }
    engine::Animator* HintAnimator() const { return Pick(&Elements::animator, [](auto& v) { return v.Animator(); }); }

    // Empty when the bowl plays nothing.
    std::string BowlAnimation() const {
        auto& cur = Bowl()->Animation().Current();
        return cur ? cur->Name() : "";
    }
    std::string AnimationOf(engine::SkeletonGraphic* s) const {
        auto& cur = s->Animation().Current();
        return cur ? cur->Name() : "";
    }
    // Name of the entry `index` of a list.
    static std::string Entry(const engine::SkeletonGraphic* s, int index) { return s->animationNames.at(size_t(index)); }

    // The stages done the way a child does them.
    void DoSugar() {
        Carry("sugar", "SaltColider");
        Strokes(40, 14);
        Up();
        Wait(0.6f);
    }
    void DoSalt() {
        Carry("saltAnim", "SaltColider");
        Wait(0.3f);
        Strokes(40, 14);
        Up();
        Wait(0.6f);
    }
    void DoJug() {
        Carry("waterAnim", "Bowl");
        // The finger stays down for the whole pour; lifted before half, the jug would go home half
        // full.
        Wait(3.5f);
        Up();
        Wait(0.6f);
    }
    void DoEgg(int i) {
        Carry("eggsAnim" + std::to_string(i), "Bowl");
        // The egg is let go at once, and the wait covers the cracking, which runs without the
        // finger.
        Up();
        Wait(1.8f);
    }
    void DoButter() {
        Carry("butter", "Bowl");
        Up();
        Wait(0.7f);
        Down("halfButter");
        MoveBy({0, -10});
        for (int i = 0; i < 4; ++i) MoveBy({0, -50});
        Up();
        Wait(0.5f);
    }
    // Ends with the finger still down, holding the full spoon.
    void DoScoop() {
        Carry("spoonAnim", "Flour");
        Wait(1.8f);
    }
    // Continues DoScoop's drag, so it must come right after it: the finger is moved without a new
    // Down.
    void DoPourFlour() {
        MoveTo("Bowl", 0.4f);
        Wait(1.5f);
        Up();
        Wait(1.5f);
    }

    using Elements = MiniGames::General::Mixing::BowlStepElements;
    // Chooses at compile time how to reach an element: through the member pointer if the view has
    // an accessible `elements`, otherwise through the accessor. The accessors are generic lambdas,
    // so a view of the first kind need not have methods such as BowlAnim().
    template <class Field, class Accessor>
    auto Pick(Field field, Accessor accessor) const {
        if constexpr (requires { view->elements; }) return view->elements.*field;
        else return accessor(*view);
    }

    engine::di::Container container;
    std::shared_ptr<engine::di::SignalBus> bus = std::make_shared<engine::di::SignalBus>();
    // Holds the subscription as long as the world lives; its callback writes into the lists below.
    engine::di::SignalSubscription openSub;
    std::vector<std::string> opened;
    std::vector<size_t> soundsAtOpen;  // sound calls made before each window opened
    std::vector<bool> selectedAtOpen;  // a game was selected when each window opened
    std::shared_ptr<MiniGames::Service::SelectMiniGamesService> select =
        std::make_shared<MiniGames::Service::SelectMiniGamesService>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>(Step::kGame);
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    std::shared_ptr<HotdogFirstWindowView> view;
    std::shared_ptr<HotdogFirstWindowController> controller;
};

using HotdogStepWorld = StepWorld<HotdogStep>;

}  // namespace mixingtest

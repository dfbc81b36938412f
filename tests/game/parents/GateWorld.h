/*
 * Starts a project container on a bare canvas so that tests can work the gate and the settings
 * without the rest of the game. A test fires a signal or presses a view's button, moves time on
 * with Run, and reads the outcome from the top window, the collected answers, the opened links and
 * the recorded events. The link opener and the tweens are reached through static calls, so the
 * destructor has to clear both before another world is built.
 */
#pragma once
// The project context as the game builds it for the gate and the settings window, with a
// recording analytics service and the browser replaced by a list of opened links.
#include <memory>
#include <string>
#include <vector>

#include "Core/ParentsMath/SignalOpenParentsMathWindow.h"
#include "Installers/ParentsInstaller.h"
#include "MiniGames/Ui/ParentsMath/ParentMathView.h"
#include "MiniGames/Ui/Settings/SettingsView.h"
#include "Tessel/Managers/TopWindows.h"
#include "Tessel/Signals/SignalExtensions.h"
#include "Tessel/TesselInstaller.h"
#include "Tools/Analytic/IAnalyticService.h"
#include "support/RecordingServices.h"
#include "engine/di/Context.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/AppServices.h"

namespace gatetest {

using RecordingAnalytics = testsupport::RecordingAnalytics;

struct GateWorld {
    engine::NodePtr canvas = engine::Node::Create("ProjectCanvas");
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::vector<std::string> opened;
    // Declared last because its installers use the canvas and the analytics above, which are
    // therefore built earlier and destroyed later.
    engine::di::Context project{"Project"};

    GateWorld() {
        // The callback holds this object's address, which is why the destructor takes it out
        // again.
        engine::AppServices::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        project.AddInstaller(std::make_shared<Tessel::TesselInstaller>(Tessel::EWindowLayer::Project));
        project.AddInstaller([this](engine::di::Container& c) {
            c.Bind<Tools::Analytic::IAnalyticService>().FromInstance(analytics);
            Installers::ParentsInstaller::Install(c);
            Installers::ParentsInstaller::InstallUi(c, canvas.get());
        });
        project.Start();
    }
    ~GateWorld() {
        // Tweens go first, so none is left to move a view of a disposed project.
        engine::Tweens::KillAll();
        project.Dispose();
        engine::AppServices::SetUrlOpener(nullptr);
    }

    engine::di::Container& C() { return project.GetContainer(); }
    engine::di::SignalBus& Bus() { return *C().Resolve<engine::di::SignalBus>(); }
    MiniGames::Ui::ParentsMath::ParentMathView& Gate() { return *C().Resolve<MiniGames::Ui::ParentsMath::ParentMathView>(); }
    MiniGames::Ui::Settings::SettingsView& Settings() { return *C().Resolve<MiniGames::Ui::Settings::SettingsView>(); }

    // The name stays empty when no window is open, and tests compare with "" for that.
    std::string Top() {
        std::string name;
        Tessel::TopWindows::TopWindowName("Project", name);
        return name;
    }
    // Fires the gate signal; the answers land in `answers`.
    void AskGate(std::vector<bool>& answers) {
        // The callback refers to the caller's vector, which must still exist when the gate
        // answers.
        Bus().Fire(Core::ParentsMath::SignalOpenParentsMathWindow{[&answers](bool ok) { answers.push_back(ok); }});
    }
    int Answer() {
        const std::string& eq = Gate().equation->text;
        auto plus = eq.find('+');
        return std::stoi(eq.substr(0, plus)) + std::stoi(eq.substr(plus + 1));
    }
    // The first option showing (or not showing) the answer; -1 when there is none.
    int Option(bool showingAnswer) {
        // Texts are compared, not numbers, so a button showing "08" would not count as 8.
        for (size_t i = 0; i < Gate().buttonOption.size(); ++i)
            if ((Gate().OptionText(i).text == std::to_string(Answer())) == showingAnswer) return int(i);
        return -1;
    }
    void Run(float seconds) {
        // Steps of a sixtieth of a second let animations pass through their middle states;
        // Run(1.0f) makes about 60 updates. Only tweens advance here.
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Tweens::Update(1.0f / 60);
    }
};

}  // namespace gatetest

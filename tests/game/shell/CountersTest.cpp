// The three counters kept in the store (launches, game starts, finishes) stop at the largest
// int: a store that already holds it must neither overflow (the sanitizer build halts on it)
// nor wrap to a negative count.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "MiniGames/Ui/Windows/FinishWindow.h"
#include "ShellWorld.h"
#include "Tessel/Signals/SignalExtensions.h"

namespace {

using shelltest::ShellWorld;

void Launch(ShellWorld& w) {
    w.Load(Installers::kSplashScene);
    w.Wait(4.2f);
}

void StartAGame(ShellWorld& w) {
    w.Store().SetInt("StartMenuSelect", 1);
    w.Load(Installers::kMenuScene);
    ASSERT_TRUE(w.WaitForWindow("SelectMenu"));
    w.Tap("SelectMenu/buttonGame0");
    w.Frame();
}

void FinishAGame(ShellWorld& w) {
    w.Load("Burger");
    Tessel::SignalExtensions::OpenWindow<MiniGames::Ui::Windows::FinishWindow>(w.SceneBus(),
                                                                               Tessel::EWindowLayer::Local);
    w.Tap("Finish/btnPlay");
}

TEST(StoredCounters, StopAtTheLargestIntInsteadOfOverflowing) {
    struct Case {
        const char* key;
        std::function<void(ShellWorld&)> count;
        const char* event;  // the analytics line that carries the count read; empty: none
    } cases[] = {
        {"StartupCount", Launch, ""},
        {"StartMiniGames", StartAGame, "funnel.level.start.counter."},
        {"FinishMiniGames", FinishAGame, "funnel.level.finish.counter."},
    };
    for (const auto& k : cases) {
        for (int stored : {INT_MAX - 1, INT_MAX}) {
            SCOPED_TRACE(std::string(k.key) + " = " + std::to_string(stored));
            ShellWorld w;
            w.Store().SetInt(k.key, stored);
            w.Store().Save();
            k.count(w);
            EXPECT_EQ(w.StoreOnDisk().GetInt(k.key, -1), INT_MAX);
            if (*k.event) {
                auto lines = w.analytics->Lines();
                EXPECT_NE(std::find(lines.begin(), lines.end(), k.event + std::to_string(stored)), lines.end());
            }
            // Counting on from the top keeps it there.
            k.count(w);
            EXPECT_EQ(w.StoreOnDisk().GetInt(k.key, -1), INT_MAX);
        }
    }
}

}  // namespace

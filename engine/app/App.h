#pragma once
// The running program: window (or headless screen), frame loop, renderer, and the
// automation host that scripts and tests drive.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/CommandLine.h"
#include "engine/automation/AutomationHost.h"

namespace engine {

// Exit statuses of App::Run besides the script's own.
namespace ExitStatus {
constexpr int Ok = 0;
constexpr int Failure = 1;     // no display, SDL failure, fatal error
constexpr int AssetError = 2;  // a shipped file is missing or damaged
constexpr int Usage = 64;      // bad command line
}  // namespace ExitStatus

class App : public AutomationHost {
public:
    explicit App(AppOptions options);
    ~App() override;
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the screen, calls onStart (register scenes, load the first one), presents the
    // first frame, then runs the script or the loop until quit. Returns the exit status.
    int Run(const std::function<void(App&)>& onStart);
    // As above, but after the first frame `drive` plays the run (a test tool in place of a
    // script) and its result is the exit status; what it throws ends the run like a frame's.
    int Run(const std::function<void(App&)>& onStart, const std::function<int(App&)>& drive);

    const AppOptions& Options() const;

    // AutomationHost
    void AdvanceFrames(int n) override;
    float FrameDuration() const override;
    Canvas& GetCanvas() override;
    bool SaveScreenshot(const std::string& path, std::string& error) override;
    void RequestQuit() override;
    bool QuitRequested() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

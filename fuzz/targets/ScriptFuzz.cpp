// The automation script reader: any bytes on standard input are run line by line against a
// small screen; each line runs or answers an error, and the run ends.
#include <sstream>

#include "FuzzSupport.h"
#include "engine/automation/AutomationHost.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

// Frames are counted, not run one by one: what is fuzzed is the reading of lines, and an
// hour-long `wait` must not take an hour of fuzzing.
class CountingHost : public engine::AutomationHost {
public:
    CountingHost() {
        canvas.SetScreenSize(640, 360);
        auto box = engine::Node::Create("box");
        box->sizeDelta = {300, 300};
        box->AddComponent<engine::Graphic>();
        auto label = engine::Node::Create("label");
        label->AddComponent<engine::Text>()->text = "hello";
        box->AddChild(label);
        canvas.Root().AddChild(box);
    }
    void AdvanceFrames(int n) override {
        frames += n;
        engine::Input::ProcessFrame(canvas);
    }
    float FrameDuration() const override { return 1.0f / 60; }
    engine::Canvas& GetCanvas() override { return canvas; }
    bool SaveScreenshot(const std::string&, std::string& error) override {
        error = "no screenshots while fuzzing";
        return false;
    }
    void RequestQuit() override {}

    engine::Canvas canvas;
    long long frames = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    engine::Input::Reset();
    CountingHost host;
    std::ostringstream answers, errors;
    {
        engine::ScriptRunner runner(host, answers, errors);
        std::istringstream in(fuzz::Text(data, size));
        runner.RunStream(in);
        if (runner.FingerHeld()) {
            std::string error;
            runner.RunLine("up", error);
        }
    }
    engine::Input::Reset();
    return 0;
}

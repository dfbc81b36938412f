#pragma once
// What the automation driver needs from the running app. The app implements it; tests
// can implement it over a bare canvas.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Canvas;

class AutomationHost {
public:
    virtual ~AutomationHost() = default;
    // Runs n whole frames of the loop (input, physics, updates, render).
    virtual void AdvanceFrames(int n) = 0;
    // Length of one simulated frame (1/60 s headless).
    virtual float FrameDuration() const = 0;
    virtual Canvas& GetCanvas() = 0;
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    virtual void RequestQuit() = 0;
};

// Answers "which window is on top of this layer" ("Local", "Project") for the window verbs.
// The window framework installs it; until then the verbs fail with a clear message.
using TopWindowQuery = std::function<bool(const std::string& layer, std::string& windowName)>;
void SetTopWindowQuery(TopWindowQuery query);
const TopWindowQuery& GetTopWindowQuery();

// The windows a layer can open, by name, in the order they were bound, a pop-up's name followed
// by " pop-up" (the contact sheet walks them); false when no window framework serves that layer.
using WindowListQuery = std::function<bool(const std::string& layer, std::vector<std::string>& names)>;
// Opens a window of a layer by name; false with `error` set when it cannot.
using WindowOpener = std::function<bool(const std::string& layer, const std::string& name, std::string& error)>;
void SetWindowCatalogue(WindowListQuery list, WindowOpener open);
const WindowListQuery& GetWindowListQuery();
const WindowOpener& GetWindowOpener();

}  // namespace engine

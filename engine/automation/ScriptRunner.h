#pragma once
// Runs automation scripts: one verb a line, fed through the real input path (the finger
// goes through Input::FeedDown/FeedMove/FeedUp) while the host advances whole frames.
// Screen coordinates are pixels from the lower-left corner, y up. A finger verb aimed at a
// target fails when the target's centre is off the screen, and a pressing one also when the
// touch there would reach another element.
#include <iosfwd>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class AutomationHost;
class Node;

class ScriptRunner {
public:
    static constexpr int kFingerId = 0;
    static constexpr float kDefaultGlideSeconds = 0.3f;
    static constexpr float kDefaultTimeoutSeconds = 30.0f;
    // What one line may ask for. Beyond these a line is a mistake, not a test: refused with an
    // error instead of wrapping around or running for days.
    static constexpr int kMaxLineLength = 4096;     // bytes
    static constexpr float kMaxSeconds = 3600.0f;   // wait, waituntil, glides, circles
    static constexpr int kMaxFrames = 216000;       // an hour at 60 frames a second
    static constexpr int kMaxStrokes = 10000;
    static constexpr float kMaxDistance = 1.0e6f;   // coordinates, offsets, radii (screen pixels)
    static constexpr float kMaxTurns = 1000.0f;

    // Answers (print, error lines) go to `answers`; failures of a script file also to `errors`.
    ScriptRunner(AutomationHost& host, std::ostream& answers, std::ostream& errors);

    // Runs a script file; the first failing line ends the run with
    // "LINE_NUMBER: LINE_TEXT: what failed" on the error stream and in the log.
    bool RunFile(const std::string& path);
    // Reads lines as they arrive; a failing line answers "error: LINE_TEXT: what failed"
    // and the run goes on. Returns false when any line failed.
    bool RunStream(std::istream& in);
    // One line; false with `error` set when it failed. Blank and comment lines succeed.
    bool RunLine(const std::string& line, std::string& error);

    // `quit` was run.
    bool Quitting() const { return quit_; }
    bool FingerHeld() const { return held_; }

private:
    struct Failure {
        std::string what;
    };
    class Args;
    void Execute(const std::string& line);
    // The next line of `in` into `line`; false at the end of input. A line longer than
    // kMaxLineLength throws a Failure without reading the rest of it.
    static bool ReadLine(std::istream& in, std::string& line);
    void Frames(int n);
    int FramesFor(float seconds) const;
    Node& Target(const std::string& path) const;
    // A pressing verb (down, tap, swipe) needs the target's centre on the screen and the
    // target to be what a touch there reaches; a gliding one (move, circle) only the screen.
    enum class Touching { Press, Glide };
    Vec2 FingerPoint(const std::string& path, Touching touching) const;
    void Down(float x, float y);
    void Glide(float x, float y, float seconds);
    void Up();
    void Tap(float x, float y);
    void RequireHeld(const char* verb) const;

    AutomationHost& host_;
    std::ostream& answers_;
    std::ostream& errors_;
    bool held_ = false;
    float x_ = 0, y_ = 0;  // finger position, screen pixels
    bool quit_ = false;
};

}  // namespace engine

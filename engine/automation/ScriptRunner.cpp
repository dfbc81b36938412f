/*
 * Runs a line-based command script that drives the app as one finger would: a line feeds touches,
 * advances frames, checks the scene or writes an answer. RunFile and RunStream fetch lines with
 * ReadLine and hand them to RunLine, which calls Execute and turns a thrown Failure into an error
 * text. Execute reads its words through Args, finds elements through Target and FingerPoint, and
 * moves the finger through Down, Glide and Up, which share held_, x_ and y_ from line to line. A
 * file ends at its first error; a stream reports it and goes on, unless the line was too long.
 */
#include "engine/automation/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/automation/AutomationHost.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    // Blank input has to leave here: substr throws when its start is npos.
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// A '#' at the start or after white space begins a comment.
std::string StripComment(const std::string& s) {
    // "tap Slot#2" keeps its '#', while "tap Slot #2" is cut to "tap Slot ". Quotes do not protect
    // a '#', so an expected text cannot contain one after a space.
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

// The number must fill the whole word: "12px" is refused because strtof stops after two of its
// four characters. Words such as "inf" and "nan" do parse, so the finite test turns them away. On
// failure out is left as it was.
bool ParseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

const Text* FindText(const Node& n) {
    if (const Text* t = n.GetComponentInChildren<Text>(false)) return t;
    return n.GetComponentInChildren<Text>(true);
}

}  // namespace

// The words of a line after the verb, with the text that follows each one.
class ScriptRunner::Args {
public:
    // Fills two parallel lists, so one index serves both. For "text Title Hello big world",
    // Word(2) is "Hello" and Rest(2) is "Hello big world".
    Args(const std::string& line, std::string usage) : usage_(std::move(usage)) {
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
            if (i >= line.size()) break;
            size_t start = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
            words_.push_back(line.substr(start, i - start));
            rests_.push_back(Trim(line.substr(start)));
        }
    }
    size_t Count() const { return words_.size(); }
    const std::string& Word(size_t i) const {
        // Bad throws, so the index below is within range whenever it is reached.
        if (i >= words_.size()) Bad();
        return words_[i];
    }
    // The rest of the line from word i on (for texts with spaces).
    const std::string& Rest(size_t i) const {
        if (i >= rests_.size()) Bad();
        return rests_[i];
    }
    float Number(size_t i) const {
        float v = 0;
        if (!ParseFloat(Word(i), v)) Bad();
        return v;
    }
    // An index past the end answers false instead of failing, which lets Execute probe the word
    // after the last one.
    bool IsNumber(size_t i) const {
        float v;
        return i < words_.size() && ParseFloat(words_[i], v);
    }
    float OptionalNumber(size_t i, float fallback) const { return i < words_.size() ? Number(i) : fallback; }
    // A number within [-limit, limit]; a larger one is refused rather than left to overflow.
    float Bounded(size_t i, float limit, const char* what) const {
        float v = Number(i);
        if (std::fabs(v) > limit) throw Failure{TooLarge(what, limit)};
        return v;
    }
    // Seconds: 0 to kMaxSeconds.
    float Seconds(size_t i, float fallback) const {
        float s = OptionalNumber(i, fallback);
        if (s < 0) Bad();
        if (s > kMaxSeconds) throw Failure{TooLarge("SECONDS", kMaxSeconds)};
        return s;
    }
    // A whole number from 0 to limit.
    int Whole(size_t i, int limit, const char* what) const {
        float n = Number(i);
        if (n < 0 || n != std::floor(n)) Bad();
        if (n > float(limit)) throw Failure{TooLarge(what, float(limit))};
        // The checks above have to come first, because converting a float too large for int is
        // undefined. They also refuse 2.5, which differs from its floor.
        return int(n);
    }
    static std::string TooLarge(const char* what, float limit) {
        std::ostringstream msg;
        msg << what << " is beyond the limit of " << limit;
        return msg.str();
    }
    void Expect(size_t min, size_t max) const {
        if (Count() < min || Count() > max) Bad();
    }
    // Relies on usage_ holding the full syntax of the verb, since that text is what the script's
    // author gets to see.
    [[noreturn]] void Bad() const { throw Failure{"bad arguments, expected: " + usage_}; }

private:
    std::vector<std::string> words_, rests_;
    std::string usage_;
};

ScriptRunner::ScriptRunner(AutomationHost& host, std::ostream& answers, std::ostream& errors)
    : host_(host), answers_(answers), errors_(errors) {}

void ScriptRunner::Frames(int n) {
    if (n > 0) host_.AdvanceFrames(n);
}

int ScriptRunner::FramesFor(float seconds) const {
    float fd = host_.FrameDuration();
    // A host without a usable frame length counts as 60 frames a second, which also avoids a
    // division by zero.
    if (fd <= 0) fd = 1.0f / 60;
    return std::max(0, int(std::lround(seconds / fd)));
}

Node& ScriptRunner::Target(const std::string& path) const {
    Node* n = host_.GetCanvas().Root().Find(path);
    if (!n) throw Failure{"target '" + path + "' not found"};
    return *n;
}

Vec2 ScriptRunner::FingerPoint(const std::string& path, Touching touching) const {
    Node& n = Target(path);
    const Canvas& canvas = host_.GetCanvas();
    // Aims at the middle of the element's rectangle, taken from local to world to screen
    // coordinates. The range test below is written as a negation so that a NaN coordinate fails it
    // too. On a screen 800 wide, x = 799.5 passes and x = 800 does not.
    Vec2 p = canvas.WorldToScreen(n.LocalToWorld().Apply(n.LocalRect().Center()));
    auto at = [&] {
        std::ostringstream s;
        s << "(" << std::lround(p.x) << ", " << std::lround(p.y) << ")";
        return s.str();
    };
    // A finger can only act where the screen is; a script that aims at a parked or scrolled
    // away element would otherwise touch whatever lies at that point and pass.
    if (!(p.x >= 0 && p.y >= 0 && p.x < float(canvas.ScreenWidth()) && p.y < float(canvas.ScreenHeight())))
        throw Failure{"target '" + path + "' is off the screen: its centre " + at() + " lies outside " +
                      std::to_string(canvas.ScreenWidth()) + "x" + std::to_string(canvas.ScreenHeight())};
    // A Glide target just has to be on the screen. It may be inactive or covered, since the finger
    // is already down and merely travels there.
    if (touching == Touching::Press) {
        if (!n.IsActiveInHierarchy()) throw Failure{"target '" + path + "' is inactive"};
        // The touch goes to the topmost element that catches it: the target, a part of it, or
        // the element the target is part of (a label on its button). Anything else covers it.
        Node* hit = EventSystem::Raycast(canvas, p);
        // A null hit is accepted: nothing covers the target, and the touch is sent to the bare
        // point.
        if (hit && hit != &n && !hit->IsDescendantOf(&n) && !n.IsDescendantOf(hit))
            throw Failure{"target '" + path + "' is covered at " + at() + ": a touch there goes to '" +
                          hit->PathString() + "'"};
    }
    return p;
}

void ScriptRunner::RequireHeld(const char* verb) const {
    if (!held_) throw Failure{std::string(verb) + " needs a finger down first"};
}

void ScriptRunner::Down(float x, float y) {
    // Tap and swipe begin with Down as well, so while a finger is held they fail here, before any
    // input is fed.
    if (held_) throw Failure{"the finger is already down"};
    x_ = x;
    y_ = y;
    held_ = true;
    Input::FeedDown(kFingerId, {x, y});
    // The press gets a frame of its own. Without it, Tap would feed press and release into the
    // same frame.
    Frames(1);
}

void ScriptRunner::Glide(float x, float y, float seconds) {
    // At least one step, so a glide of 0 seconds still arrives, in a single frame. Strokes and
    // circle build on this.
    int n = std::max(1, FramesFor(seconds));
    // The start is copied because x_ and y_ are overwritten at each step. From x = 100 to 400 in
    // 0.05 s at 60 frames a second there are 3 steps: 200, 300, 400.
    float sx = x_, sy = y_;
    for (int i = 1; i <= n; ++i) {
        float t = float(i) / float(n);
        x_ = Lerp(sx, x, t);
        y_ = Lerp(sy, y, t);
        Input::FeedMove(kFingerId, {x_, y_});
        Frames(1);
    }
}

void ScriptRunner::Up() {
    held_ = false;
    // Releases at the last point fed, so the finger does not jump as it lifts.
    Input::FeedUp(kFingerId, {x_, y_});
    Frames(1);
}

void ScriptRunner::Tap(float x, float y) {
    Down(x, y);
    Up();
}

void ScriptRunner::Execute(const std::string& rawLine) {
    // The comment goes first, then the white space, so a line holding nothing but a comment ends
    // up empty and is skipped.
    std::string line = Trim(StripComment(rawLine));
    if (line.empty()) return;
    size_t sp = line.find_first_of(" \t");
    std::string verb = line.substr(0, sp);
    std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);

    // "X Y" when the first two words are numbers, otherwise a target path.
    auto point = [&](const Args& a, size_t i, float& x, float& y, Touching touching) -> size_t {
        // Both words must be numbers: "move 120 0.5" is a point, while "move Icon 0.5" is a target
        // and a duration. The result is the index of the first word not used, from which the
        // caller finds or refuses what follows. Typed coordinates skip the checks of FingerPoint.
        if (a.IsNumber(i) && a.IsNumber(i + 1)) {
            x = a.Bounded(i, kMaxDistance, "X");
            y = a.Bounded(i + 1, kMaxDistance, "Y");
            return i + 2;
        }
        Vec2 p = FingerPoint(a.Word(i), touching);
        x = p.x;
        y = p.y;
        return i + 1;
    };

    if (verb == "wait") {
        Args a(rest, "wait SECONDS");
        a.Expect(1, 1);
        Frames(FramesFor(a.Seconds(0, 0)));
    } else if (verb == "frames") {
        Args a(rest, "frames N");
        a.Expect(1, 1);
        Frames(a.Whole(0, kMaxFrames, "N"));
    } else if (verb == "down") {
        Args a(rest, "down TARGET | down X Y");
        a.Expect(1, 2);
        float x, y;
        // A target uses one word and a point two, so "down Icon 5" has a word left over and is
        // refused.
        if (point(a, 0, x, y, Touching::Press) != a.Count()) a.Bad();
        Down(x, y);
    } else if (verb == "move") {
        Args a(rest, "move TARGET [SECONDS] | move X Y [SECONDS]");
        a.Expect(1, 3);
        RequireHeld("move");
        float x, y;
        size_t next = point(a, 0, x, y, Touching::Glide);
        // One word may follow the destination, the duration. "move Icon 1 2" passes the count
        // above but has two left after the target and fails here.
        if (a.Count() > next + 1) a.Bad();
        Glide(x, y, a.Seconds(next, kDefaultGlideSeconds));
    } else if (verb == "moveby") {
        Args a(rest, "moveby DX DY [SECONDS]");
        a.Expect(2, 3);
        RequireHeld("moveby");
        float s = a.Seconds(2, kDefaultGlideSeconds);
        // Offsets count from the last point fed, so two lines of "moveby 10 0" end 20 to the right
        // of the start.
        Glide(x_ + a.Bounded(0, kMaxDistance, "DX"), y_ + a.Bounded(1, kMaxDistance, "DY"), s);
    } else if (verb == "strokes") {
        Args a(rest, "strokes DY N");
        a.Expect(2, 2);
        RequireHeld("strokes");
        float dy = a.Bounded(0, kMaxDistance, "DY");
        int n = a.Whole(1, kMaxStrokes, "N");
        for (int i = 0; i < n; ++i) {
            // Out and back take one frame each and y_ is updated in between, so the finger ends
            // where it began. "strokes 50 3" lasts 6 frames.
            Glide(x_, y_ - dy, 0);
            Glide(x_, y_ + dy, 0);
        }
    } else if (verb == "circle") {
        Args a(rest, "circle TARGET RADIUS TURNS SECONDS");
        a.Expect(4, 4);
        RequireHeld("circle");
        // The centre is read once, before the first step, so a target that follows the finger does
        // not drag the circle along.
        Vec2 c = FingerPoint(a.Word(0), Touching::Glide);
        float cx = c.x, cy = c.y;
        float radius = a.Bounded(1, kMaxDistance, "RADIUS"), turns = a.Bounded(2, kMaxTurns, "TURNS");
        float seconds = a.Seconds(3, 0);
        // Start where the finger already is around the centre, so the circle begins there.
        float start = std::hypot(x_ - cx, y_ - cy) > 1e-3f ? std::atan2(y_ - cy, x_ - cx) : 0.0f;
        int n = std::max(1, FramesFor(seconds));
        for (int i = 1; i <= n; ++i) {
            // Each step is a glide of one frame, so n steps fill SECONDS. Half a turn in 4 steps
            // adds 45, 90, 135 and 180 degrees to the start angle; negative TURNS run the other
            // way.
            float angle = start + 2 * kPi * turns * float(i) / float(n);
            Glide(cx + radius * std::cos(angle), cy + radius * std::sin(angle), 0);
        }
    } else if (verb == "up") {
        Args a(rest, "up");
        a.Expect(0, 0);
        RequireHeld("up");
        Up();
    } else if (verb == "tap" || verb == "doubletap") {
        Args a(rest, verb + " TARGET");
        a.Expect(1, 2);
        float x, y;
        if (point(a, 0, x, y, Touching::Press) != a.Count()) a.Bad();
        Tap(x, y);
        if (verb == "doubletap") {
            // The first tap has already used 2 frames, one down and one up. At 60 frames a second
            // that leaves 6 - 2 = 4 to wait.
            Frames(std::max(1, FramesFor(0.1f) - 2));  // the second tap starts ~0.1 s after the first
            // Uses the same point without a new lookup, as the first tap may have moved or hidden
            // the target.
            Tap(x, y);
        }
    } else if (verb == "swipe") {
        Args a(rest, "swipe TARGET DX DY [SECONDS]");
        a.Expect(3, 4);
        Vec2 p = FingerPoint(a.Word(0), Touching::Press);
        float x = p.x, y = p.y;
        float dx = a.Bounded(1, kMaxDistance, "DX"), dy = a.Bounded(2, kMaxDistance, "DY");
        float s = a.Seconds(3, kDefaultGlideSeconds);
        // All arguments are read before the press. A Failure thrown after it would leave the
        // finger down for the lines that follow.
        Down(x, y);
        Glide(x + dx, y + dy, s);
        Up();
    } else if (verb == "expect" || verb == "waituntil") {
        Args a(rest, verb == "expect" ? "expect active|inactive TARGET | expect text TARGET TEXT | expect window LAYER NAME"
                                      : "waituntil active TARGET [TIMEOUT] | waituntil window LAYER NAME [TIMEOUT]");
        if (a.Count() < 2) a.Bad();
        const std::string& what = a.Word(0);
        bool waiting = verb == "waituntil";
        // Each check answers "holds" or explains why not.
        std::function<bool(std::string&)> check;
        // Counts the words the condition takes up. What may follow depends on the verb: nothing
        // for expect, one timeout for waituntil.
        size_t used = 0;
        if (what == "active" || what == "inactive") {
            if (waiting && what == "inactive") a.Bad();
            std::string path = a.Word(1);
            bool wantActive = what == "active";
            used = 2;
            check = [this, path, wantActive](std::string& why) {
                // Looked up anew at each check and not through Target, whose Failure would end a
                // waituntil at once. A missing element counts as not yet there, and fails "expect
                // inactive" too.
                Node* n = host_.GetCanvas().Root().Find(path);
                if (!n) {
                    why = "target '" + path + "' not found";
                    return false;
                }
                if (n->IsActiveInHierarchy() == wantActive) return true;
                why = "'" + path + "' is " + (wantActive ? "inactive" : "active");
                return false;
            };
        } else if (what == "text" && !waiting) {
            if (a.Count() < 3) a.Bad();
            std::string path = a.Word(1);
            std::string want = a.Rest(2);
            // Quotes are dropped just as a pair, so a lone one stays part of the text. They make
            // it possible to expect an empty text, or one with spaces at its ends, which trimming
            // would otherwise remove.
            if (want.size() >= 2 && want.front() == '"' && want.back() == '"') want = want.substr(1, want.size() - 2);
            used = a.Count();
            check = [this, path, want](std::string& why) {
                Node& n = Target(path);
                const Text* t = FindText(n);
                if (!t) {
                    why = "'" + path + "' has no text";
                    return false;
                }
                if (t->text == want) return true;
                why = "text of '" + path + "' is \"" + t->text + "\", not \"" + want + "\"";
                return false;
            };
        } else if (what == "window") {
            if (a.Count() < 3) a.Bad();
            std::string layer = a.Word(1), name = a.Word(2);
            used = 3;
            check = [layer, name](std::string& why) {
                const TopWindowQuery& query = GetTopWindowQuery();
                // Thrown rather than returned as a reason, so waituntil stops at once instead of
                // sitting out its timeout.
                if (!query) throw Failure{"window verbs are not available: no window framework is installed"};
                std::string top;
                if (!query(layer, top)) {
                    why = "no top window on layer '" + layer + "'";
                    return false;
                }
                if (top == name) return true;
                why = "top window of " + layer + " is '" + top + "', not '" + name + "'";
                return false;
            };
        } else {
            a.Bad();
        }
        if (!waiting) {
            if (a.Count() != used) a.Bad();
            std::string why;
            if (!check(why)) throw Failure{why};
        } else {
            if (a.Count() > used + 1) a.Bad();
            float timeout = a.Seconds(used, kDefaultTimeoutSeconds);
            int limit = FramesFor(timeout);
            std::string why;
            for (int i = 0;; ++i) {
                // Checked before any frame runs, so a condition that already holds costs no time.
                // A timeout of 0.05 s at 60 frames a second gives a limit of 3: four checks with
                // three frames between them. The message carries the reason from the last check.
                if (check(why)) break;
                if (i >= limit) {
                    std::ostringstream msg;
                    msg << "timed out after " << timeout << " s: " << why;
                    throw Failure{msg.str()};
                }
                Frames(1);
            }
        }
    } else if (verb == "print") {
        Args a(rest, "print TARGET");
        a.Expect(1, 1);
        Node& n = Target(a.Word(0));
        if (const Text* t = FindText(n)) answers_ << t->text << '\n';
        else answers_ << (n.IsActiveInHierarchy() ? "active" : "inactive") << '\n';
        // RunFile does not flush the answers itself, so verbs that write them do.
        answers_.flush();
    } else if (verb == "scene") {
        Args a(rest, "scene NAME");
        a.Expect(1, 1);
        const std::string& name = a.Word(0);
        if (!SceneManager::IsRegistered(name)) throw Failure{"no scene named '" + name + "'"};
        SceneManager::LoadScene(name);
        Frames(1);  // loads run at the start of a frame
        // The name is compared after the frame in which the load was due, so a load that did not
        // happen fails on this line and not on a later one.
        if (SceneManager::ActiveSceneName() != name) throw Failure{"scene '" + name + "' did not load"};
    } else if (verb == "scenes") {
        Args a(rest, "scenes");
        a.Expect(0, 0);
        for (auto& name : SceneManager::RegisteredNames()) answers_ << name << '\n';
        answers_.flush();
    } else if (verb == "windows") {
        Args a(rest, "windows LAYER");
        a.Expect(1, 1);
        const WindowListQuery& query = GetWindowListQuery();
        if (!query) throw Failure{"window verbs are not available: no window framework is installed"};
        std::vector<std::string> names;
        // False means the layer is not served. A served layer with an empty list succeeds and
        // prints nothing.
        if (!query(a.Word(0), names)) throw Failure{"no windows on layer '" + a.Word(0) + "'"};
        for (auto& name : names) answers_ << name << '\n';
        answers_.flush();
    } else if (verb == "open") {
        Args a(rest, "open LAYER NAME");
        a.Expect(2, 2);
        const WindowOpener& open = GetWindowOpener();
        if (!open) throw Failure{"window verbs are not available: no window framework is installed"};
        std::string error;
        if (!open(a.Word(0), a.Word(1), error)) throw Failure{error};
        // Gives the app a frame with the window open before the next line runs.
        Frames(1);
    } else if (verb == "shot") {
        // Takes the rest of the line instead of words, so a file name may contain spaces.
        std::string file = Trim(rest);
        if (file.empty()) throw Failure{"bad arguments, expected: shot FILE"};
        std::string error;
        if (!host_.SaveScreenshot(file, error)) throw Failure{"screenshot failed: " + error};
    } else if (verb == "quit") {
        if (!Trim(rest).empty()) throw Failure{"bad arguments, expected: quit"};
        // Ends the loops in RunFile and RunStream before they read another line; the host is told
        // separately.
        quit_ = true;
        host_.RequestQuit();
    } else {
        throw Failure{"unknown verb '" + verb + "'"};
    }
}

// Catches Failure and nothing else, so other exceptions pass through to the caller. On success
// error is left untouched.
bool ScriptRunner::RunLine(const std::string& line, std::string& error) {
    try {
        Execute(line);
        return true;
    } catch (const Failure& f) {
        error = f.what;
        return false;
    }
}

bool ScriptRunner::ReadLine(std::istream& in, std::string& line) {
    line.clear();
    // Byte by byte up to the limit: a file without line breaks (/dev/zero) must not be read
    // into memory whole.
    std::streambuf* buf = in.rdbuf();
    if (!buf || !in.good()) return false;
    for (;;) {
        int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // Reading straight from the buffer does not update the stream's state, so the end is
            // recorded by hand and the next call returns false at its first test. A last line
            // without a line break still counts as a line.
            in.setstate(std::ios::eofbit);
            return !line.empty();
        }
        if (c == '\n') return true;
        // The line break is tested first, so a line of exactly kMaxLineLength bytes is accepted
        // and one more byte is refused.
        if (line.size() >= size_t(kMaxLineLength)) {
            in.setstate(std::ios::failbit);  // the rest of the line is not read
            // Enough of it to recognise, printable.
            line.resize(40);
            for (char& ch : line)
                if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) ch = '?';
            line += "...";
            throw Failure{"line longer than " + std::to_string(kMaxLineLength) + " bytes"};
        }
        line.push_back(char(c));
    }
}

bool ScriptRunner::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::string msg = "cannot open script '" + path + "'";
        Log::Error("ScriptRunner", msg);
        errors_ << msg << std::endl;
        return false;
    }
    std::string line;
    int number = 0;
    for (;;) {
        // A script that quits halfway counts as a success, and the lines after quit are not run.
        if (quit_) break;
        std::string error;
        bool ok = true;
        try {
            if (!ReadLine(in, line)) break;
        } catch (const Failure& f) {
            ok = false;
            error = f.what;
        }
        // Counted after the read, so the first line is 1 and a line that was too long still gets
        // its number. Blank and comment lines count too, which keeps the number in step with an
        // editor.
        ++number;
        if (!ok || !RunLine(line, error)) {
            std::string msg = std::to_string(number) + ": " + Trim(line) + ": " + error;
            Log::Error("ScriptRunner", msg);
            errors_ << msg << std::endl;
            return false;
        }
    }
    return true;
}

bool ScriptRunner::RunStream(std::istream& in) {
    bool ok = true;
    std::string line;
    while (!quit_) {
        std::string error;
        bool tooLong = false;
        try {
            if (!ReadLine(in, line)) break;
        } catch (const Failure& f) {
            // Where the next line starts is unknown: answer and end the conversation.
            tooLong = true;
            error = f.what;
        }
        if (tooLong || !RunLine(line, error)) {
            // Stays false for good: later lines still run, but the result tells that one of them
            // failed.
            ok = false;
            Log::Error("ScriptRunner", Trim(line) + ": " + error);
            // Errors go to answers_ here, not to errors_ as in RunFile, so whoever sends the lines
            // reads them in order with the other replies.
            answers_ << "error: " << Trim(line) << ": " << error << '\n';
        }
        // Flushed after each line so a waiting reader gets its reply before the next read blocks.
        // A command that succeeds without output sends nothing.
        answers_.flush();
        if (tooLong) break;
    }
    return ok;
}

}  // namespace engine

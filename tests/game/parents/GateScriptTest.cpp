// The real binary, conversing over --script -: the test reads the gate's question from the
// game's answers and taps according to what it read.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// An unset variable and one set to nothing both come back as an empty string, so callers need a
// single check.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The game on two pipes; its log goes to a file in the run's directory.
class GameProcess {
public:
    // Both pipes exist before the fork so that parent and child share them. The child drops its
    // copy of the write end of its own input; while that stayed open, closing toGame_ in the
    // parent would never show the game an end of input. If a pipe cannot be made, pid_ and both
    // descriptors stay at -1, and the destructor then has nothing to release.
    explicit GameProcess(const testsupport::TempDir& dir) {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            // The log is kept off standard output because ReadLine takes every line there as an
            // answer to the script.
            int err = ::open((dir.Path() / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(err, 2);
            ::close(in[1]);
            ::close(out[0]);
            // Both strings must live until execl, which gets raw pointers into them. execl returns
            // only when it fails; the child then leaves with 127, which Wait reports as the exit
            // status.
            std::string binary = Env("LD_BINARY"), data = (dir.Path() / "data").string();
            ::execl(binary.c_str(), binary.c_str(), "--headless", "--script", "-", "--data-dir", data.c_str(), "--seed",
                    "11", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        // The parent has closed its copy of the game's output end just before, so read reports end
        // of file once the game is gone instead of blocking.
        toGame_ = in[1];
        fromGame_ = out[0];
    }
    ~GameProcess() {
        if (toGame_ >= 0) ::close(toGame_);
        if (pid_ > 0) {
            // Bounded: a game that does not end by itself after its input closed is stopped.
            for (int i = 0; i < 200 && !Finished(); ++i) ::usleep(50 * 1000);
            if (!Finished()) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status_, 0);
            }
        }
        if (fromGame_ >= 0) ::close(fromGame_);
    }
    void Send(const std::string& lines) {
        ssize_t n = ::write(toGame_, lines.data(), lines.size());
        (void)n;
    }
    // One answer line; empty when none came within a bounded wait.
    std::string ReadLine() {
        // Each quiet pass waits up to 100 ms in poll, so a silent game is given up after about 60
        // seconds.
        for (int i = 0; i < 600; ++i) {
            // One read may bring several lines or part of one. With "5+4=\n7\n" in the buffer this
            // call returns "5+4=" and leaves "7\n" for the next.
            if (auto nl = buffer_.find('\n'); nl != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return line;
            }
            pollfd p{fromGame_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char chunk[512];
            ssize_t n = ::read(fromGame_, chunk, sizeof chunk);
            // End of file gives the same empty string as a timeout or an empty line, so callers
            // cannot tell these apart.
            if (n <= 0) return {};
            buffer_.append(chunk, size_t(n));
        }
        return {};
    }
    // The exit status once the game ended (after "quit").
    int Wait() {
        if (toGame_ >= 0) ::close(toGame_);
        // Resetting the descriptor keeps the destructor from closing it a second time. Nothing can
        // be sent after this.
        toGame_ = -1;
        for (int i = 0; i < 600 && !Finished(); ++i) ::usleep(50 * 1000);
        // A game that is still running after about 30 seconds, or was ended by a signal, gives -1
        // and so never passes for a clean exit.
        return finished_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

private:
    // A child can be reaped only once, so the result is remembered: another waitpid after success
    // would fail and make an ended game look alive. With WNOHANG the call returns 0 while the game
    // runs.
    bool Finished() {
        if (finished_) return true;
        finished_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
        return finished_;
    }
    pid_t pid_ = -1;
    int toGame_ = -1, fromGame_ = -1;
    int status_ = 0;
    bool finished_ = false;
    std::string buffer_;
};

// The options are kept in button order, so an index here is also the number in the button's name.
struct Question {
    int answer = 0;
    std::vector<int> options;
};

// Opens the gate from the main menu and reads its question.
Question OpenGate(GameProcess& game) {
    // Only the print is expected to answer. An error line from an earlier command would be read as
    // the equation and, lacking a '+', fail the check below.
    game.Send("waituntil window Local Menu 20\ntap btnParents\nwaituntil window Project ForParents 5\n"
              "print ForParents/equation\n");
    Question q;
    std::string eq = game.ReadLine();
    auto plus = eq.find('+');
    EXPECT_NE(plus, std::string::npos) << "equation: '" << eq << "'";
    if (plus == std::string::npos) return q;
    // stoi stops at the first character that is no digit: "3+5=" splits into "3" and "5=", which
    // gives 8.
    q.answer = std::stoi(eq.substr(0, plus)) + std::stoi(eq.substr(plus + 1));
    for (int i = 0; i < 4; ++i) {
        // Each print is sent only after the previous answer was read, which keeps answers and
        // buttons paired.
        game.Send("print ForParents/buttonOption" + std::to_string(i) + "\n");
        q.options.push_back(std::stoi(game.ReadLine()));
    }
    return q;
}

// With the answer 8 and options 3, 8, 8, 5, asking for the answer gives 1 and asking for a wrong
// number gives 0. The result is -1 when no option fits.
int OptionShowing(const Question& q, bool answer) {
    for (size_t i = 0; i < q.options.size(); ++i)
        if ((q.options[i] == q.answer) == answer) return int(i);
    return -1;
}

class GateScript : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so no process is started without a
        // binary.
        if (Env("LD_BINARY").empty() || Env("LD_ASSET_DIR").empty())
            GTEST_SKIP() << "LD_BINARY and LD_ASSET_DIR name the game and its assets";
    }
    testsupport::TempDir dir_;
};

}  // namespace

TEST_F(GateScript, TheRightAnswerOpensTheSettingsAndTheirCloseButtonClosesThem) {
    GameProcess game(dir_);
    Question q = OpenGate(game);
    int right = OptionShowing(q, true);
    ASSERT_GE(right, 0);
    game.Send("tap ForParents/buttonOption" + std::to_string(right) +
              "\nexpect window Project Settings\nwait 1\nshot " + (dir_.Path() / "settings.png").string() +
              "\ntap Settings/btnClose\nwait 1\nexpect inactive Settings\nquit\n");
    // The script ends with "quit", so on success the empty string comes from the closed pipe and
    // not from the long timeout.
    EXPECT_EQ(game.ReadLine(), "") << "no error line";
    EXPECT_EQ(game.Wait(), 0) << "a failed line answers 'error: ...' and fails the run";
}

TEST_F(GateScript, AWrongAnswerOrTheCrossClosesTheGateAndOpensNothing) {
    for (const char* how : {"wrong", "cross"}) {
        // Declared before the game, so it is destroyed after it: the process has ended before its
        // directory goes away. Each pass gets its own directory and process.
        testsupport::TempDir dir;
        GameProcess game(dir);
        Question q = OpenGate(game);
        std::string tap = "ForParents/buttonCross";
        if (std::string(how) == "wrong") {
            int wrong = OptionShowing(q, false);
            ASSERT_GE(wrong, 0) << "seed 11 asks a question with a wrong option";
            tap = "ForParents/buttonOption" + std::to_string(wrong);
        }
        game.Send("tap " + tap +
                  "\nwait 1\nexpect inactive ForParents\nexpect inactive Settings\nexpect window Local Menu\nquit\n");
        EXPECT_EQ(game.ReadLine(), "") << how << ": no error line";
        EXPECT_EQ(game.Wait(), 0) << how;
    }
}

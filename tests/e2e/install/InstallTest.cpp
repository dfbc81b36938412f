// `cmake --install` into a fresh prefix gives a game that starts from there on its own: the
// binary finds its assets under share/, and the menu entry and icon are in place.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

int Shell(const std::string& cmd) {
    int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(Install, InstalledGameStartsFromItsPrefix) {
    testsupport::TempDir prefix, data;
    const fs::path buildDir = fs::path(LD_TEST_BINARY).parent_path();
    ASSERT_EQ(Shell("cmake --install " + Quote(buildDir.string()) + " --prefix " + Quote(prefix.Path().string()) +
                  " >" + Quote((data.Path() / "install.log").string()) + " 2>&1"),
              0)
        << ReadFile(data.Path() / "install.log");

    for (const char* file : {"bin/littledishes", "share/little-dishes/assets/templates/SelectMenu.json",
                             "share/little-dishes/assets/sounds/SettingsSounds.json",
                             "share/applications/little-dishes.desktop",
                             "share/icons/hicolor/scalable/apps/little-dishes.svg"})
        EXPECT_TRUE(fs::exists(prefix.Path() / file)) << file;

    // Run from elsewhere, with nothing pointing at the build tree.
    const fs::path script = data.Path() / "script.txt";
    std::ofstream(script) << "waituntil window Local Menu 15\nquit\n";
    const fs::path log = data.Path() / "run.log";
    const int status = Shell("cd / && env -u LD_ASSET_DIR " + Quote((prefix.Path() / "bin/littledishes").string()) +
                           " --headless --data-dir " + Quote((data.Path() / "d").string()) + " --script " +
                           Quote(script.string()) + " </dev/null >" + Quote(log.string()) + " 2>&1");
    EXPECT_EQ(status, 0) << ReadFile(log);
}

// Compiled into every test program: points the tests at this build's binary and assets and
// selects SDL's headless drivers, unless the caller's environment already says otherwise.
#include <cstdlib>

namespace {
const bool kEnvironmentSet = [] {
    setenv("LD_ASSET_DIR", LD_TEST_ASSET_DIR, 0);
    setenv("LD_BINARY", LD_TEST_BINARY, 0);
    setenv("LD_SOURCE_DIR", LD_TEST_SOURCE_DIR, 0);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The game binaries the end-to-end tests start get the same leak suppressions as the tests.
    setenv("LSAN_OPTIONS", "suppressions=" LD_TEST_SOURCE_DIR "/tests/lsan.supp", 0);
    return true;
}();
}  // namespace

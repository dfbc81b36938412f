#include "engine/files/BrowserStorage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/threading.h>
#endif

namespace engine {

void BrowserStorageChanged() {
#if defined(__EMSCRIPTEN__)
    // The file system belongs to the page's thread, whichever thread wrote; the page
    // coalesces pushes that arrive while one is running.
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.ldPersist) Module.ldPersist();
    });
#endif
}

}  // namespace engine

/*
 * Opens libcurl at run time and fills a table of function pointers that callers use in place of
 * linked symbols. Get runs Load once and keeps the result, so a failed load is not tried again.
 * Load hands out the table only when every symbol was found and the global initialisation has been
 * called.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

template <class Fn>
bool Resolve(void* handle, const char* name, Fn& out) {
    // Fn comes from the table field, whose type is taken from curl's own header, so the cast
    // matches the declaration.
    out = reinterpret_cast<Fn>(dlsym(handle, name));
    return out != nullptr;
}

const CurlLibrary* Load() {
    void* handle = nullptr;
    // The soname first (what a user's system has); the development link as a fallback.
    for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!handle) {
        // dlerror describes the latest failure, which is the last name tried.
        Log::Warning("HttpClient", std::string("No HTTP client library: ") + dlerror());
        return nullptr;
    }
    // Static, because callers keep the returned pointer.
    static CurlLibrary lib;
    // Stops at the first missing symbol; curl_multi_wakeup is the one that sets the minimum
    // version named below.
    bool ok = Resolve(handle, "curl_global_init", lib.global_init) &&
              Resolve(handle, "curl_easy_init", lib.easy_init) &&
              Resolve(handle, "curl_easy_setopt", lib.easy_setopt) &&
              Resolve(handle, "curl_easy_getinfo", lib.easy_getinfo) &&
              Resolve(handle, "curl_easy_strerror", lib.easy_strerror) &&
              Resolve(handle, "curl_easy_cleanup", lib.easy_cleanup) &&
              Resolve(handle, "curl_multi_init", lib.multi_init) &&
              Resolve(handle, "curl_multi_add_handle", lib.multi_add_handle) &&
              Resolve(handle, "curl_multi_remove_handle", lib.multi_remove_handle) &&
              Resolve(handle, "curl_multi_perform", lib.multi_perform) &&
              Resolve(handle, "curl_multi_poll", lib.multi_poll) &&
              Resolve(handle, "curl_multi_wakeup", lib.multi_wakeup) &&
              Resolve(handle, "curl_multi_info_read", lib.multi_info_read) &&
              Resolve(handle, "curl_multi_cleanup", lib.multi_cleanup);
    if (!ok) {
        Log::Warning("HttpClient", "The HTTP client library is too old (curl 7.68 or later is needed)");
        return nullptr;  // the handle stays open: unloading libcurl is not safe once loaded
    }
    lib.global_init(CURL_GLOBAL_DEFAULT);
    return &lib;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static std::once_flag once;
    static const CurlLibrary* lib = nullptr;
    // Threads arriving together wait here until Load has returned, so none sees a half-filled
    // table.
    std::call_once(once, [] { lib = Load(); });
    return lib;
}

}  // namespace engine

#pragma once
// Internal to the net module: libcurl opened at the first request instead of linked, so the
// many starts that never load a feed don't pay for resolving it and the TLS stack behind it.
#include <curl/curl.h>

namespace engine {

struct CurlLibrary {
    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_multi_cleanup) multi_cleanup;

    // The library, loaded and globally initialised once (thread-safe); null when it cannot be
    // opened or lacks a function we use (logged once).
    static const CurlLibrary* Get();
};

}  // namespace engine

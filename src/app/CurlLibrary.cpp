#include "app/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace {

template <class F>
bool Find(void* handle, const char* name, F& out)
{
    out = reinterpret_cast<F>(::dlsym(handle, name));
    return out != nullptr;
}

std::optional<Curl_Library> Load()
{
    // The handle is kept for the life of the process: libcurl cannot be unloaded safely.
    void* handle = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    Curl_Library curl{};
    CURLcode (*global_init)(long) = nullptr;
    const bool found = Find(handle, "curl_global_init", global_init) &&
                       Find(handle, "curl_easy_init", curl.easy_init) &&
                       Find(handle, "curl_easy_setopt", curl.easy_setopt) &&
                       Find(handle, "curl_easy_perform", curl.easy_perform) &&
                       Find(handle, "curl_easy_getinfo", curl.easy_getinfo) &&
                       Find(handle, "curl_easy_cleanup", curl.easy_cleanup) &&
                       Find(handle, "curl_slist_append", curl.slist_append) &&
                       Find(handle, "curl_slist_free_all", curl.slist_free_all);
    // The global set-up is not safe to race with other threads' first use; it runs here, once.
    if (!found || global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    return curl;
}

}  // namespace

const Curl_Library* Curl()
{
    static const std::optional<Curl_Library> library = Load();
    return library ? &*library : nullptr;
}

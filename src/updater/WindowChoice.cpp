#include "updater/WindowChoice.h"

#include <cstdlib>
#include <string>

namespace {

bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// One entry of QT_QPA_PLATFORM, e.g. "xcb" or "vnc:size=800x600".
bool Platform_Can_Show(const std::string& entry)
{
    const std::string name = entry.substr(0, entry.find(':'));
    // Offscreen windows wait for a click that can never come, and a script would hang on them.
    if (name == "offscreen" || name == "minimal") return false;
    if (name == "xcb") return Set("DISPLAY");
    if (name.rfind("wayland", 0) == 0) return Set("WAYLAND_DISPLAY");
    return true;
}

}  // namespace

bool Window_Can_Be_Seen()
{
    if (!Set("QT_QPA_PLATFORM")) return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
    // Qt tries the entries of a list separated by ';' in turn.
    const std::string list = std::getenv("QT_QPA_PLATFORM");
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        if (end > start && Platform_Can_Show(list.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

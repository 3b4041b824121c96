/*
 * Finds the running program's folder by reading the /proc/self/exe link and cutting it at its last
 * slash; "." when that fails.
 */
#include "common/ApplicationFolder.h"

#include <unistd.h>

std::string Executable_Dir()
{
    std::string buf(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n <= 0 || static_cast<size_t>(n) >= buf.size()) return ".";
    buf.resize(static_cast<size_t>(n));
    size_t slash = buf.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : buf.substr(0, slash);
}

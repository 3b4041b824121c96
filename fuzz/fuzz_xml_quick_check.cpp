// Any bytes: the quick check may only call a text well-formed when the strict reader agrees.
#include "common/FileError.h"
#include "common/XmlDocument.h"
#include "common/XmlQuickCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!Surely_Well_Formed(text)) return 0;
    try {
        Check_Well_Formed(text, "fuzz.xml");
    } catch (const FileError& e) {
        std::fprintf(stderr, "quick check accepted what the strict reader refuses: %s\n", e.what());
        std::abort();
    }
    return 0;
}

// Any bytes as a language file: decoding, line splitting and the line rules.
#include "texts/LanguageFile.h"
#include "texts/TextCatalogue.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const TextCatalogue defaults = [] {
        TextCatalogue c;
        c.Fill_Default_Texts();
        return c;
    }();
    TextCatalogue c = defaults;
    Apply_Language_Bytes(c, std::string_view(reinterpret_cast<const char*>(data), size));
    if (c.Count() != TextCatalogue::Size) std::abort();
    return 0;
}

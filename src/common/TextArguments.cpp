/*
 * Copies the text character by character, swapping each valid %N for its value.
 */
#include "common/TextArguments.h"

std::string Fill_In(std::string_view text, std::initializer_list<std::string_view> args)
{
    std::string out;
    out.reserve(text.size() + 64);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // "%2" picks args[1]; "%0" wraps to a huge index and, like a final "%", stays as text.
        const size_t n = i + 1 < text.size() ? static_cast<size_t>(text[i + 1] - '1') : args.size();
        if (c != '%' || n >= args.size()) {
            out += c;
            continue;
        }
        out += args.begin()[n];
        ++i;
    }
    return out;
}

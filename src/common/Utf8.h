#pragma once
// The few UTF-8 operations the readers and writers share.
#include <cstddef>
#include <string>
#include <string_view>

// Length of the well-formed UTF-8 sequence at the start of `s` (no overlong forms, surrogates
// or code points beyond U+10FFFF), or 0 when there is none.
size_t UTF8_Sequence_Length(std::string_view s);

// The code point of the well-formed sequence of `length` bytes at the start of `s`.
char32_t UTF8_Code_Point(std::string_view s, size_t length);

bool Valid_UTF8(std::string_view s);

void Append_UTF8(std::string& out, char32_t c);

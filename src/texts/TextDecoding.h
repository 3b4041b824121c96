#pragma once
// Turns the bytes of a text file into UTF-8, choosing the encoding by the byte-order mark.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// EF BB BF: UTF-8; FF FE: UTF-16 little-endian; FE FF: UTF-16 big-endian; no mark: Windows-1252.
// The mark itself is dropped. Nothing when the bytes are not valid in the chosen encoding
// (broken UTF-8, an odd number of UTF-16 bytes, an unpaired surrogate).
std::optional<std::string> Decode_Text_File(std::string_view bytes);

// Splits at CR LF, LF or CR; a last line without an ending counts, an empty end does not.
std::vector<std::string_view> Split_Lines(std::string_view text);

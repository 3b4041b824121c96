#pragma once
// Turns the bytes of a text file into UTF-8, choosing the encoding by the byte-order mark.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// EF BB BF: UTF-8; FF FE: UTF-16 little-endian; FE FF: UTF-16 big-endian. The mark itself is
// dropped. Nothing when the bytes are not valid in the chosen encoding (broken UTF-8, an odd
// number of UTF-16 bytes, an unpaired surrogate).
// Without a mark: UTF-8 when the bytes are valid UTF-8 and hold at least one byte of 80 or above,
// Windows-1252 otherwise (pure ASCII reads the same either way). Editors on this platform write
// UTF-8 without a mark, while a Windows-1252 file with pilcrows (B6) or accented letters is
// practically never valid UTF-8, so the files written for Windows read as they always did.
std::optional<std::string> Decode_Text_File(std::string_view bytes);

// Splits at CR LF, LF or CR; a last line without an ending counts, an empty end does not.
std::vector<std::string_view> Split_Lines(std::string_view text);

#pragma once
// Cell blocks as text: the tab-separated text spreadsheets put on the clipboard and the
// comma-separated files (RFC 4180) they open. A field that holds the separator, a quote or a line
// break is written between double quotes, with its quotes doubled; reading undoes that.
#include <string>
#include <string_view>
#include <vector>

using Cell_Block = std::vector<std::vector<std::string>>;

// Lines end with CR LF, LF or CR; a line break at the very end makes no extra row. An empty text
// is an empty block.
Cell_Block Parse_Delimited(std::string_view text, char separator);

// Every row, each followed by `line_end`.
std::string To_Delimited(const Cell_Block& block, char separator, std::string_view line_end);

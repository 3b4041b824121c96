#pragma once
// One line of a language file: "STR", the id, one separator character, "=" and the text.
#include <optional>
#include <string>
#include <string_view>

struct LanguageEntry {
    int id;
    std::string text;
};

// The entry a line sets, or nothing when the line sets no text: it does not begin with "STR",
// its id is no decimal number within 0..`limit` - 1, or its text is empty once the "/#/" comment
// is cut. The line is UTF-8; a text enclosed in pilcrows (U+00B6) keeps its outer blanks.
std::optional<LanguageEntry> Parse_Language_Line(std::string_view line, int limit);

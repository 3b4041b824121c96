#pragma once
// The checks the topic editor runs on the shown table before it saves, shared with
// cfg5210-cli check and the CSV import.
#include "common/Table.h"
#include "topics/TopicTables.h"

#include <optional>
#include <string>
#include <string_view>

// The size of the converter's internal data arrays; a position must lie below it.
inline constexpr int Byte_IN = 1440;
inline constexpr int Byte_OUT = 1440;

// True when the text holds an odd number of "$", so a keyword is left open.
bool Error_In_Topic_Template(std::string_view text);

struct Topic_Error {
    int row;
    int text;        // the check's catalogue text
    int limit = -1;  // appended after the text when not negative (the largest position)
};

// The first failing check of the rows from 1 up to the first row with a blank topic, in the
// editor's order; nothing when all pass.
std::optional<Topic_Error> Controllo_dati(const Table& table, Topic_Table which);

// "Error row " N and the check's text, as the editor shows it.
std::string Topic_Error_Message(const Topic_Error& error);

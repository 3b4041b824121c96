#pragma once
// The two topic tables of the topic editor, publish and subscribe: their columns, editors, hidden
// columns, file attributes and catalogue texts. Column numbers are those of the tables whether a
// column is shown or not.
#include "common/Table.h"

#include <string>
#include <vector>

enum class Topic_Table { Publish = 0, Subscribe = 1 };

inline constexpr int Topic_Rows = 1024;  // data rows of each table

struct Topic_Column {
    int header_text;
    int hint_text;  // 0 for the row number column
    Column_Kind kind;
    std::vector<std::string> items;
    bool shown;
    const char* attribute;          // nullptr: never stored
    const char* not_stored_value;   // what a loaded row holds in a column that is never stored
};

const std::vector<Topic_Column>& Topic_Columns(Topic_Table which);

// The columns the checks and the template dialog look at.
struct Topic_Column_Numbers {
    int topic = 1;
    int data_type = 4;
    int dimension = 5;
    int position = 6;
    int template_col;
    int on_timer;  // 0 when the table has none
    int time;
};
Topic_Column_Numbers Column_Numbers(Topic_Table which);

// A table of 1024 empty data rows, numbered, with the columns shown and hidden as the editor
// shows them. The header row is empty until Set_Topic_Headers.
Table Make_Topic_Table(Topic_Table which);

// The rows that count: row 1 up to the row before the first whose topic is blank. Only these
// are checked and saved.
int Listed_Rows(const Table& table);

// Writes the catalogue's header texts into row 0.
void Set_Topic_Headers(Table& table, Topic_Table which);
// The header hints in column order, from column 1.
std::vector<std::string> Topic_Hints(Topic_Table which);

#pragma once
// Binds a table control's block keys (copy, paste, clear, fill, undo) to the cell editing of the
// table it shows, so every editor's table answers them alike.
#include <functional>

class QtEditTable;
class Table;
class Table_Editing;

// `table` gives the table the control shows at the moment of the key.
void Connect_Table_Keys(QtEditTable* grid, Table_Editing& editing, std::function<Table&()> table);

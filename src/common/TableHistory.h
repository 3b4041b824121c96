#pragma once
// The undo steps of one editor's table. A step keeps only what the change destroys: the rows a
// paste or an edit overwrites, the row a delete removes, the last row an insert pushes out, so a
// hundred row operations on a full table cost a hundred rows, not a hundred tables.
#include "common/Table.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class Table_History {
public:
    // Before rows first..last (data rows, inclusive) are overwritten.
    void Record(const Table& table, int first, int last);
    // Before Delete_Row(table, r) and Insert_Row(table, r).
    void Record_Delete(const Table& table, int r);
    void Record_Insert(const Table& table, int r);

    // Takes the last step back and returns its first row; nothing when no step is left.
    std::optional<int> Undo(Table& table);
    // Drops the last step, for a change that did not happen after all.
    void Forget_Last()
    {
        if (!steps_.empty()) steps_.pop_back();
    }
    bool Can_Undo() const { return !steps_.empty(); }
    void Clear() { steps_.clear(); }

    // Steps beyond this many are forgotten, oldest first.
    static constexpr size_t Limit = 100;

private:
    enum class Kind { Overwritten, Deleted, Inserted };
    struct Step {
        Kind kind;
        int first;
        std::vector<std::string> cells;  // row by row, data columns only
    };
    void Push(Kind kind, const Table& table, int first, int saved_first, int saved_last);
    std::deque<Step> steps_;
};

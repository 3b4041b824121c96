#pragma once
// The undo steps of one editor's table: before a change, the rows it touches are remembered;
// Undo puts the last remembered rows back.
#include "common/Table.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class Table_History {
public:
    // Remembers rows first..last (data rows, inclusive) of `table` as one step.
    void Record(const Table& table, int first, int last);
    // Restores the rows of the last step and returns its first row; nothing when no step is left.
    std::optional<int> Undo(Table& table);
    // Drops the last step, for a change that did not happen after all.
    void Forget_Last()
    {
        if (!steps_.empty()) steps_.pop_back();
    }
    bool Can_Undo() const { return !steps_.empty(); }
    void Clear() { steps_.clear(); }

    // Steps beyond this many are forgotten, oldest first; a step of a whole table costs about a
    // megabyte.
    static constexpr size_t Limit = 100;

private:
    struct Step {
        int first;
        int columns;
        std::vector<std::string> cells;  // row by row, data columns only
    };
    std::deque<Step> steps_;
};

#pragma once
// A fixed-size table of cell texts, as the editors show it: row 0 is the header row and column 0
// the fixed label column; rows 1.. and columns 1.. hold the data. Each column has an editor kind,
// optional list items and may be hidden. The row operations, the table conveniences and the
// screens' models all work on this one type, which knows nothing of what a row means.
#include <string>
#include <vector>

enum class Column_Kind { Label, Text, List, Text_Or_List, Check_Box };

struct Column_Spec {
    Column_Spec(Column_Kind kind = Column_Kind::Text, std::vector<std::string> items = {},
                bool shown = true)
        : kind(kind), items(std::move(items)), shown(shown)
    {
    }
    Column_Kind kind;
    std::vector<std::string> items;  // the choices of a list or text-or-list column
    bool shown;
};

class Table {
public:
    Table() = default;
    // `rows` counts the header row; column 0 is the label column whatever columns[0] says.
    Table(int rows, std::vector<Column_Spec> columns);

    int Rows() const { return rows_; }
    int Columns() const { return static_cast<int>(columns_.size()); }

    const std::string& Cell(int col, int row) const { return cells_[Index(col, row)]; }
    void Set_Cell(int col, int row, std::string text) { cells_[Index(col, row)] = std::move(text); }

    const Column_Spec& Column(int col) const { return columns_[col]; }
    Column_Kind Kind(int col) const { return columns_[col].kind; }
    bool Shown(int col) const { return columns_[col].shown; }
    void Set_Shown(int col, bool shown) { columns_[col].shown = shown; }

    // The shown columns in order, column 0 first.
    std::vector<int> Shown_Columns() const;

    // Data cells only: the label column and the header row are never moved or blanked.
    void Move_Row(int from, int to);
    void Blank_Row(int row);
    void Blank_All_Rows();
    // Column 0 of every data row holds its number, 1 to Rows() - 1.
    void Number_Rows();

private:
    size_t Index(int col, int row) const
    {
        return static_cast<size_t>(row) * columns_.size() + static_cast<size_t>(col);
    }

    int rows_ = 0;
    std::vector<Column_Spec> columns_;
    std::vector<std::string> cells_;  // row by row
};

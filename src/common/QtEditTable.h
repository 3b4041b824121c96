#pragma once
// The editable table control of the editors: a QTableView over a QtTableModel with the shared
// conveniences (Enter moves to the next cell, a double click on a header fits the column), the
// column kinds' editors, header hints on header cells only, and the keys for copying, pasting,
// clearing (Delete), filling (a value typed and confirmed with Ctrl+Enter) and undoing blocks of
// cells.
#include "common/TableConveniences.h"

#include <QTableView>

#include <functional>

class QtTableModel;

class QtEditTable : public QTableView {
    Q_OBJECT
public:
    explicit QtEditTable(QWidget* parent = nullptr);

    void Set_Model(QtTableModel* model);
    QtTableModel* Model() const { return model_; }

    // Hides the columns the table does not show and the label column, whose numbers the row
    // header shows instead.
    void Apply_Columns();

    // The current cell in table numbering (data rows from 1); row 1 column 1 when none is set.
    Cell_Pos Current() const;
    void Set_Current(Cell_Pos at);
    // The selected rectangle's shown columns and its rows, in table numbering.
    struct Block {
        std::vector<int> cols;
        int first_row = 1;
        int last_row = 0;
    };
    Block Selected_Block() const;

    // The application settings that switch the conveniences, read at each use.
    std::function<bool()> Jump_Enabled = [] { return false; };
    std::function<bool()> Auto_Size_Enabled = [] { return false; };
    // A double click on a data cell, after the header rule; true when it was taken (the cell
    // then opens no editor of its own).
    std::function<bool(Cell_Pos)> Cell_Double_Click = [](Cell_Pos) { return false; };

    // Header_Auto_Size on a header double click; public so that the screen and tests can call
    // it as the grid does.
    void Header_Double_Click(int col);

signals:
    void Copy_Requested();
    void Paste_Requested();
    void Undo_Requested();
    void Clear_Requested();
    // A value was typed and confirmed with Ctrl+Enter: the selection should take it.
    void Fill_Requested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void Enter_Key();
    void Paint_Corner(QWidget* corner);
    int Content_Width(int col, int row) const;

    QtTableModel* model_ = nullptr;
    QWidget* corner_ = nullptr;
};

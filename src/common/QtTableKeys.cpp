/*
 * Connects the five block signals of an edit table to Table_Editing. Each handler reads the
 * selection or current cell from the grid, fetches the table through the callback at that moment
 * and, when the editing reports a change, tells the model that every row changed. The editing
 * object is captured by reference, so it must outlive the grid's connections.
 */
#include "common/QtTableKeys.h"

#include "common/QtEditTable.h"
#include "common/QtTableModel.h"
#include "common/TableEditing.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Covers model rows 1 through rowCount; with no data rows Rows_Changed returns at once.
void Show_All_Rows(QtEditTable* grid)
{
    grid->Model()->Rows_Changed(1, grid->Model()->rowCount());
}

}  // namespace

void Connect_Table_Keys(QtEditTable* grid, Table_Editing& editing, std::function<Table&()> table)
{
    QObject::connect(grid, &QtEditTable::Copy_Requested, grid, [grid, table] {
        const QtEditTable::Block b = grid->Selected_Block();
        QGuiApplication::clipboard()->setText(QString::fromStdString(
            Table_Editing::Copy_Text(table(), b.cols, b.first_row, b.last_row)));
    });
    QObject::connect(grid, &QtEditTable::Paste_Requested, grid, [grid, &editing, table] {
        const std::string text = QGuiApplication::clipboard()->text().toStdString();
        // The clipboard text is pasted starting at the current cell; views refresh only when the
        // paste changed something.
        if (editing.Paste_Text(table(), grid->Current(), text)) Show_All_Rows(grid);
    });
    QObject::connect(grid, &QtEditTable::Clear_Requested, grid, [grid, &editing, table] {
        const QtEditTable::Block b = grid->Selected_Block();
        // Clearing is a fill with the empty string over the selected block.
        if (editing.Fill_Cells(table(), b.cols, b.first_row, b.last_row, "")) Show_All_Rows(grid);
    });
    QObject::connect(grid, &QtEditTable::Fill_Requested, grid, [grid, &editing, table] {
        const QtEditTable::Block b = grid->Selected_Block();
        const Cell_Pos at = grid->Current();
        // The current cell already holds the value just confirmed with Ctrl+Enter; that text is
        // copied over the whole block.
        const std::string value = table().Cell(at.col, at.row);
        if (editing.Fill_Cells(table(), b.cols, b.first_row, b.last_row, value))
            Show_All_Rows(grid);
    });
    QObject::connect(grid, &QtEditTable::Undo_Requested, grid, [grid, &editing, table] {
        // Undo yields the row of the step it reverted, and the cursor moves to it while keeping
        // its column.
        if (std::optional<int> row = editing.Undo(table())) {
            Show_All_Rows(grid);
            grid->Set_Current({grid->Current().col, *row});
        }
    });
}

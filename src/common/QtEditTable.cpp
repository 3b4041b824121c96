/*
 * A table view over a QtTableModel whose Table row 0 holds the headers, so a view row r is Table
 * row r + 1 in every Cell_Pos. Column 0 is hidden and its header text is painted into the corner
 * button. When no cell is being edited, copy, paste, undo and Delete become signals, and with
 * jumping on, Enter moves through Enter_Next_Cell, both from the view and after an editor commits.
 * The model must be given through Set_Model, since Apply_Columns, Set_Current, Enter_Key and the
 * width helpers read model_.
 */
#include "common/QtEditTable.h"

#include "common/QtCellDelegate.h"
#include "common/QtTableModel.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

QtEditTable::QtEditTable(QWidget* parent) : QTableView(parent)
{
    auto* delegate = new QtCellDelegate(this);
    setItemDelegate(delegate);
    // The delegate's Ctrl+Enter request is passed on as the table's own Fill_Requested.
    connect(delegate, &QtCellDelegate::Fill_Requested, this, &QtEditTable::Fill_Requested);
    // Contiguous selection keeps the selection one rectangle, which Selected_Block reports by its
    // bounds.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows keep a fixed height of 20 pixels that the user cannot drag.
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &QtEditTable::Header_Double_Click);
    // The label column is shown by the row header; its own header text goes in the corner above.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) corner_->installEventFilter(this);
}

bool QtEditTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner_ && event->type() == QEvent::Paint && model_) {
        Paint_Corner(corner_);
        // Returning true replaces the corner's own painting; before a model is set the default
        // painting runs.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void QtEditTable::Paint_Corner(QWidget* corner)
{
    QStyleOptionHeader option;
    option.initFrom(corner);
    option.rect = corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.textAlignment = Qt::AlignCenter;
    // The header text of column 0, which its hidden column cannot show.
    option.text = model_->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString();
    QStylePainter painter(corner);
    painter.drawControl(QStyle::CE_Header, option);
}

void QtEditTable::Set_Model(QtTableModel* model)
{
    model_ = model;
    setModel(model);
}

void QtEditTable::Apply_Columns()
{
    const Table& table = model_->Source();
    // Column 0 is hidden whatever Shown says about it.
    for (int c = 0; c < table.Columns(); ++c) setColumnHidden(c, c == 0 || !table.Shown(c));
}

Cell_Pos QtEditTable::Current() const
{
    QModelIndex at = currentIndex();
    // With no current cell, column 1 of Table row 1 is reported.
    if (!at.isValid()) return {1, 1};
    return {at.column(), at.row() + 1};
}

void QtEditTable::Set_Current(Cell_Pos at)
{
    QModelIndex index = model_->index(at.row - 1, at.col);
    setCurrentIndex(index);
    scrollTo(index);
}

QtEditTable::Block QtEditTable::Selected_Block() const
{
    Block block;
    const QModelIndexList cells = selectionModel()->selectedIndexes();
    // An empty selection gives a one-cell block at the current cell.
    if (cells.isEmpty()) {
        Cell_Pos at = Current();
        return {{at.col}, at.row, at.row};
    }
    // The bounds of all selected cells; cells in columns 2 to 4 of view rows 0 and 1 give columns
    // 2 to 4 and rows 1 to 2.
    int left = cells[0].column(), right = left;
    block.first_row = block.last_row = cells[0].row() + 1;
    for (const QModelIndex& i : cells) {
        left = std::min(left, i.column());
        right = std::max(right, i.column());
        block.first_row = std::min(block.first_row, i.row() + 1);
        block.last_row = std::max(block.last_row, i.row() + 1);
    }
    for (int c = left; c <= right; ++c)
        if (!isColumnHidden(c)) block.cols.push_back(c);
    return block;
}

void QtEditTable::keyPressEvent(QKeyEvent* event)
{
    // While a cell is edited these keys reach the editor instead.
    if (state() != EditingState) {
        if (event->matches(QKeySequence::Copy)) return emit Copy_Requested();
        if (event->matches(QKeySequence::Paste)) return emit Paste_Requested();
        if (event->matches(QKeySequence::Undo)) return emit Undo_Requested();
        if (event->key() == Qt::Key_Delete) return emit Clear_Requested();
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && Jump_Enabled()) {
        // While a cell is being edited, the editor's own Enter commits it and closeEditor moves.
        if (state() != EditingState) Enter_Key();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void QtEditTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // With jumping on, the base call gets NoHint in place of SubmitModelCache, and the move to the
    // next cell is made by Enter_Key once the editor has closed.
    QTableView::closeEditor(editor,
                            hint == QAbstractItemDelegate::SubmitModelCache && Jump_Enabled()
                                ? QAbstractItemDelegate::NoHint
                                : hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache && Jump_Enabled()) Enter_Key();
}

void QtEditTable::Enter_Key()
{
    Cell_Pos at = Current();
    // at is handed over so Enter_Next_Cell can move it; the view follows only when it changed.
    int key = Key_Enter;
    Enter_Next_Cell(model_->Source(), at, key, Jump_Enabled());
    if (at != Current()) Set_Current(at);
}

void QtEditTable::mouseDoubleClickEvent(QMouseEvent* event)
{
    QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        setCurrentIndex(index);
        // When Cell_Double_Click handles the click, the base handler, which would open an editor,
        // is skipped.
        if (Cell_Double_Click({index.column(), index.row() + 1})) {
            event->accept();
            return;
        }
    }
    QTableView::mouseDoubleClickEvent(event);
}

void QtEditTable::Header_Double_Click(int col)
{
    auto measure = [this](int c, int r) { return Content_Width(c, r); };
    // A column for which Header_Auto_Size gives no width keeps its current width.
    if (std::optional<int> width =
            Header_Auto_Size(model_->Source(), 0, col, Auto_Size_Enabled(), measure))
        setColumnWidth(col, *width);
}

int QtEditTable::Content_Width(int col, int row) const
{
    const Table& table = model_->Source();
    // Row 0 is the header, measured in the header's font from the Table's own text.
    if (row == 0)
        return horizontalHeader()->fontMetrics().horizontalAdvance(
            QString::fromStdString(table.Cell(col, 0)));
    // Check-box cells are as wide as the box, whatever text they hold.
    if (table.Kind(col) == Column_Kind::Check_Box) return QtCellDelegate::Check_Box_Width(this);
    // Other rows are measured as the model displays them, with the Table row turned back into a
    // model row.
    return fontMetrics().horizontalAdvance(
        model_->data(model_->index(row - 1, col), Qt::DisplayRole).toString());
}

/*
 * Presents a core Table through QAbstractTableModel without copying it. Reads go straight to the
 * table, adding one to the model row to skip the header row; writes are turned into text and
 * handed to the owner's Edit callback. Set_Table, Rows_Changed and Headers_Changed are how the
 * owner tells attached views that the table beneath changed.
 */
#include "common/QtTableModel.h"

#include "common/QtStrings.h"
#include "common/TextRules.h"

namespace {

// A cell shows at most this many characters; the editor still gets the whole text.
constexpr int Shown_Length = 1000;

}  // namespace

// Trims first, so " y " ticks the box while "yes" or "N" do not.
bool Is_Ticked(const std::string& text)
{
    std::string mark = Trim_Text(text);
    return mark == "Y" || mark == "y";
}

QtTableModel::QtTableModel(const Table& table, Edit edit, QObject* parent)
    : QAbstractTableModel(parent), table_(&table), edit_(std::move(edit))
{
}

void QtTableModel::Set_Table(const Table& table)
{
    // The reset brackets the pointer swap so views drop their row and column counts before reading
    // the new table.
    beginResetModel();
    table_ = &table;
    endResetModel();
}

void QtTableModel::Set_Hints(std::vector<std::string> hints) { hints_ = std::move(hints); }

void QtTableModel::Rows_Changed(int first, int last)
{
    if (last < first) return;
    // Table rows are one ahead of model rows: Rows_Changed(3, 5) refreshes model rows 2 to 4
    // across all columns.
    emit dataChanged(index(first - 1, 0), index(last - 1, columnCount() - 1));
}

void QtTableModel::Headers_Changed()
{
    // The horizontal header comes from the header row and the vertical one from the label column,
    // so both are announced.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

int QtTableModel::rowCount(const QModelIndex& parent) const
{
    // Row 0 of the table is the header row, so a table of 5 rows shows 4 model rows.
    return parent.isValid() ? 0 : table_->Rows() - 1;
}

int QtTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_->Columns();
}

QVariant QtTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int col = index.column();
    const std::string& text = table_->Cell(col, index.row() + 1);
    const bool check = table_->Kind(col) == Column_Kind::Check_Box;
    switch (role) {
    case Qt::DisplayRole:
        // A check-box column shows only its box, never its Y or N text.
        if (check) return {};
        // Text longer than Shown_Length bytes is cut to that many bytes and followed by an
        // ellipsis; EditRole still returns the full text.
        if (text.size() > Shown_Length) return Q(text.substr(0, Shown_Length)) + QChar(0x2026);
        return Q(text);
    case Qt::EditRole:
        return Q(text);
    case Qt::CheckStateRole:
        if (!check) return {};
        return Is_Ticked(text) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool QtTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Without an edit callback the model refuses every change.
    if (!index.isValid() || !edit_) return false;
    const int col = index.column();
    std::string text;
    // A toggled box is stored as "Y" or "N"; typed text is taken as it is; any other role is
    // refused.
    if (role == Qt::CheckStateRole && table_->Kind(col) == Column_Kind::Check_Box)
        text = value.value<Qt::CheckState>() == Qt::Checked ? "Y" : "N";
    else if (role == Qt::EditRole)
        text = value.toString().toStdString();
    else
        return false;
    // The model never writes the table itself: the owner's callback gets table numbering and does
    // the change.
    edit_(col, index.row() + 1, std::move(text));
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags QtTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const int col = index.column();
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (col == 0 || !table_->Shown(col)) return f;  // hidden columns keep their values
    // Check boxes are user-checkable but not editable, so they toggle instead of opening a text
    // editor.
    if (table_->Kind(col) == Column_Kind::Check_Box) return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

QVariant QtTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        // Vertical header section s shows the label column's cell in table row s + 1.
        if (role == Qt::DisplayRole) return Q(table_->Cell(0, section + 1));
        return {};
    }
    if (role == Qt::DisplayRole) return Q(table_->Cell(section, 0));
    // Hint k belongs to column k + 1, so the label column and columns beyond the list get no
    // tooltip.
    if (role == Qt::ToolTipRole && section > 0 && section - 1 < static_cast<int>(hints_.size()))
        return Q(hints_[section - 1]);
    return {};
}

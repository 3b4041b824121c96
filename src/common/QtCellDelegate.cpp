/*
 * Chooses how each cell of a QtTableModel is painted and edited from the kind of its column, read
 * from the model's source Table. List and Text_Or_List columns get a combo box filled with the
 * column's items, other columns the default editor. setEditorData stores the editor's starting
 * value in a property, and setModelData writes back only a value that differs from it. Check-box
 * columns are painted as a centred box and toggled by editorEvent, and Ctrl+Enter in an editor
 * commits and closes it, then emits Fill_Requested.
 */
#include "common/QtCellDelegate.h"

#include "common/QtTableModel.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The text the editor started with: a cell is written back only when the user changed it, so
// opening and leaving a cell never rewrites a text the line editor cannot hold as it is.
const char* Initial_Text = "cfg_initial_text";

// Null when the index belongs to another model, so the helpers below fall back to text behaviour.
const Table* Table_Of(const QModelIndex& index)
{
    auto* model = qobject_cast<const QtTableModel*>(index.model());
    return model ? &model->Source() : nullptr;
}

Column_Kind Kind_Of(const QModelIndex& index)
{
    const Table* table = Table_Of(index);
    // Cells of any other model count as text, which gives them the default editor and painting.
    return table ? table->Kind(index.column()) : Column_Kind::Text;
}

QRect Check_Rect(const QStyleOptionViewItem& option, const QWidget* widget)
{
    const int w = QtCellDelegate::Check_Box_Width(widget);
    // A square of the indicator width centred in the cell; a 13-pixel indicator in a cell centred
    // at (50, 10) spans x 44 to 56 and y 4 to 16.
    return QRect(option.rect.center().x() - w / 2, option.rect.center().y() - w / 2, w, w);
}

}  // namespace

int QtCellDelegate::Check_Box_Width(const QWidget* widget)
{
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Falls back to the application style when no widget is given.
    return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
}

QWidget* QtCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const Column_Kind kind = Kind_Of(index);
    if (kind != Column_Kind::List && kind != Column_Kind::Text_Or_List)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    // Text_Or_List accepts typed text as well as the items; List limits the choice to them.
    box->setEditable(kind == Column_Kind::Text_Or_List);
    box->setFrame(false);
    if (kind == Column_Kind::List) box->addItem(QString());  // a list cell may stay empty
    // Table_Of cannot be null here, since Kind_Of returns a list kind only when it found a Table.
    for (const std::string& item : Table_Of(index)->Column(index.column()).items)
        box->addItem(QString::fromStdString(item));
    return box;
}

void QtCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->isEditable())
            box->setEditText(text);
        else
            box->setCurrentIndex(std::max(0, box->findText(text)));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(text);
    }
    // The user property is the value Qt treats as each editor's content, currentText for a combo
    // box and text for a line edit, so the comparison in setModelData works for every editor type.
    editor->setProperty(Initial_Text, editor->metaObject()->userProperty().read(editor));
}

void QtCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const
{
    // Unchanged editors write nothing: a List cell whose text was not an item opened on the empty
    // entry, and its old text is kept unless the user picks another.
    if (editor->metaObject()->userProperty().read(editor) == editor->property(Initial_Text)) return;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // The combo box's current text is written as the cell value, typed text included for an
        // editable box.
        model->setData(index, box->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

void QtCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    if (Kind_Of(index) != Column_Kind::Check_Box)
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The view's own check indicator is removed so only the centred box below is drawn.
    item.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    QStyleOptionButton box;
    box.rect = Check_Rect(option, widget);
    // Only Qt::Checked draws ticked; unchecked and partially checked both draw as off.
    box.state = QStyle::State_Enabled |
                (index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked
                     ? QStyle::State_On
                     : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}

bool QtCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Plain Enter is left to the base filter, which commits and closes the editor in the usual
        // way.
        if (enter && (key->modifiers() & Qt::ControlModifier)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit Fill_Requested();
            // Consumed so the editor does not also handle the key.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

bool QtCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Columns that are not check boxes, and cells the model does not mark user-checkable, keep the
    // default handling.
    if (Kind_Of(index) != Column_Kind::Check_Box || !(index.flags() & Qt::ItemIsUserCheckable))
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease)
        toggle = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    else if (event->type() == QEvent::KeyPress)
        toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    // A double click is reported as handled so it does not open an editor on a check-box cell;
    // every other event passes as unhandled.
    if (!toggle) return event->type() == QEvent::MouseButtonDblClick;
    const bool ticked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    // No position test is made, so a click anywhere in the cell toggles it; the result is whether
    // the model accepted the change.
    return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

#pragma once
// Paints and edits the cells of a QtTableModel by their column kind: a drop-down of the column's
// items for lists, an editable drop-down for text-or-list, a line for text, and a check box drawn
// in the middle of the cell that a click anywhere in the cell or Space toggles.
#include <QStyledItemDelegate>

class QtCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // Ctrl+Enter in a cell editor commits the cell and asks for the selection to take its value.
    bool eventFilter(QObject* object, QEvent* event) override;

    // The width a check box takes, for fitting a column to its content.
    static int Check_Box_Width(const QWidget* widget);

signals:
    void Fill_Requested();
};

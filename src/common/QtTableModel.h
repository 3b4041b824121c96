#pragma once
// Shows a core Table in a QTableView: model row i is data row i + 1, model column c is table
// column c. The header row becomes the horizontal header, the label column the vertical header.
// Nothing is copied: 1024 rows cost nothing until they are painted.
#include "common/Table.h"

#include <QAbstractTableModel>

#include <functional>
#include <string>
#include <vector>

class QtTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Every change the user makes goes through `edit` (col, row, text), so the owner can keep its
    // undo steps; the table itself is read directly.
    using Edit = std::function<void(int col, int row, std::string text)>;
    QtTableModel(const Table& table, Edit edit, QObject* parent = nullptr);

    // Points the model at another table of the same owner (for example after a load).
    void Set_Table(const Table& table);
    // The header hints, entry k for column k + 1; shown on header cells only.
    void Set_Hints(std::vector<std::string> hints);

    // Tell the views that rows first..last (table numbering) or the headers changed.
    void Rows_Changed(int first, int last);
    void Headers_Changed();

    const Table& Source() const { return *table_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Table* table_;
    Edit edit_;
    std::vector<std::string> hints_;
};

// A check-box cell is ticked when its text is "Y" in either case.
bool Is_Ticked(const std::string& text);

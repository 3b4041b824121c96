#pragma once
// Typing into a table cell as a user does: select it, type (the first key opens the cell's
// editor, the rest go to that editor), Enter.
#include "common/QtEditTable.h"

#include <QApplication>
#include <QTest>

inline void Type_Into_Cell(QtEditTable* grid, Cell_Pos at, const QString& text)
{
    grid->Set_Current(at);
    QTest::keyClicks(grid, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

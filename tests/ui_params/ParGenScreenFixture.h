#pragma once
// The parameter screen shown without a modal loop on a project folder of its own.
#include "common/FileWriter.h"
#include "common/QtCollapsiblePanel.h"
#include "params/ParGenFile.h"
#include "params/TFParGen.h"

#include "MessageRecorder.h"
#include "TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

struct ParGenScreen : testing::Test {
    TempDir project;
    MessageRecorder messages;
    TFParGen screen;
    std::string path = project.File("ParGen.xml");

    // Reads the file and shows the screen as the main screen would, minus the modal loop.
    void Open()
    {
        ASSERT_TRUE(screen.FormShow(path));
        screen.show();
        QApplication::setActiveWindow(&screen);
    }

    template <class W = QWidget>
    W* Find(const char* name)
    {
        W* w = screen.findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    QLineEdit* Edit(const char* name) { return Find<QLineEdit>(name); }
    QComboBox* List(const char* name) { return Find<QComboBox>(name); }
    QtCollapsiblePanel* Panel(const char* name) { return Find<QtCollapsiblePanel>(name); }
    // Clicks a button in its middle and a check box on its box.
    void Click(const char* name)
    {
        QAbstractButton* b = Find<QAbstractButton>(name);
        QPoint at = qobject_cast<QCheckBox*>(b) ? QPoint(6, b->height() / 2) : b->rect().center();
        QTest::mouseClick(b, Qt::LeftButton, {}, at);
    }
    // Types each character into whichever control has the focus at that moment.
    void Type_Keys(const QString& text)
    {
        for (QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Type(const char* name, const QString& text)
    {
        QLineEdit* e = Edit(name);
        e->clear();
        QTest::keyClicks(e, text);
    }
    bool Shown(const char* name) { return Find(name)->isVisible(); }
    // The row's y is where its field's top stands plus 3, so tests state rows as the documents do.
    int Top(const char* name) { return Find(name)->y(); }
    int Height(const char* panel) { return Panel(panel)->height(); }
    std::string Saved() { return project.Read("ParGen.xml"); }
};

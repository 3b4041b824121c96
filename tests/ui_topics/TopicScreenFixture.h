/*
 * Each test gets a fresh topic editor with the template dialog and the shared settings attached.
 * The modal runner is replaced so that each modal dialog is recorded by object name, shown and
 * handed to `Drive`, then rejected if it is still open. Tests write ParGen.xml through `Direction`
 * before `Open`. They read cells from the editor's active sheet using 1-based rows, and read the
 * saved topic file back as plain text.
 */
#pragma once
// The topic editor and its template dialog on a project folder of their own, shown without a
// modal loop; dialogs the editor opens modally are handed to `Drive`.
#include "common/AppSettings.h"
#include "common/QtEditTable.h"
#include "common/QtModal.h"
#include "common/QtTableModel.h"
#include "topics/TFMQTT_Set_Topic.h"
#include "topics/TFTopicTemplate.h"

#include "MessageRecorder.h"
#include "TableTyping.h"
#include "TempDir.h"

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

struct TopicScreen : testing::Test {
    TempDir project;
    MessageRecorder messages;
    AppSettings settings;
    TFTopicTemplate topic_template;
    TFMQTT_Set_Topic screen;
    std::function<void(QDialog&)> Drive;
    std::vector<std::string> modal_shown;

    TopicScreen()
    {
        screen.Attach(&topic_template, &settings);
        Set_Modal_Runner([this](QDialog& dialog) {
            modal_shown.push_back(dialog.objectName().toStdString());
            dialog.show();
            if (Drive) Drive(dialog);
            // Rejecting a dialog that `Drive` left open ends it as Cancel would, so with no
            // `Drive`, or one that never closes the dialog, the runner returns Rejected instead of
            // leaving the dialog showing.
            if (dialog.isVisible()) dialog.reject();
            return dialog.result();
        });
    }
    // Clearing the runner keeps later tests from calling a lambda that captures this destroyed
    // fixture.
    ~TopicScreen() override { Set_Modal_Runner({}); }

    void Direction(int dmx)
    {
        project.Write("ParGen.xml",
                      "<Par_Gen><DMX_DMX>" + std::to_string(dmx) + "</DMX_DMX></Par_Gen>");
    }
    bool Open()
    {
        bool opened =
            screen.FormShow(project.File("ParGen.xml"), project.File("MQTT_Set_Topic.xml"));
        screen.show();
        // Making the screen the active window lets key clicks reach the widget that holds the
        // focus.
        QApplication::setActiveWindow(&screen);
        return opened;
    }
    template <class W = QWidget>
    W* Find(const char* name)
    {
        W* w = screen.findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    QtEditTable* Grid() { return screen.Active_Grid(); }
    QtTableModel* Model() { return Grid()->Model(); }
    // Model rows start at 0 while tests count from 1, so At(5, 3) is model row 2, column 5.
    QModelIndex At(int col, int row) { return Model()->index(row - 1, col); }
    std::string Cell(int col, int row) { return screen.Editor().Active().Cell(col, row); }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    // Types into the cell as a user does: select it, type, Enter.
    void Type(int col, int row, const QString& text) { Type_Into_Cell(Grid(), {col, row}, text); }
    std::string Saved() { return project.Read("MQTT_Set_Topic.xml"); }
};

/*
 * These tests drive the topic editor through its fixture and check what it shows, saves and
 * reports. A ParGen.xml with DMX_DMX 0, written by `Direction`, puts the editor on its publish
 * page; with no ParGen.xml it opens on the subscribe page instead. Messages are read from the
 * recorder, modal dialogs through `Drive` and `modal_shown`, and the topic file through `Saved`.
 * The last test builds the template dialog on its own, without the editor.
 */
#include "TopicScreenFixture.h"

#include "common/RowOperations.h"
#include "texts/TextCatalogue.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <cstdlib>

TEST_F(TopicScreen, FrameButtonsAndTexts)
{
    ASSERT_TRUE(Open());
    EXPECT_EQ(screen.size(), QSize(1100, 337));
    EXPECT_EQ(screen.windowTitle(), "Set MQTT Topics");
    EXPECT_EQ(Find<QLabel>("L_SW_Desc")->text(), "Set MQTT Topics");
    EXPECT_EQ(Find<QLabel>("L_SW_Code")->text(), "CFG5210");
    EXPECT_EQ(Find("P_Title")->height(), 69);
    EXPECT_EQ(Find("P_Button")->height(), 40);
    // Buttons sit 118 pixels apart, their 110-pixel width plus an 8-pixel gap: 8, 126, 244 and so
    // on.
    const struct {
        const char* name;
        int left;
        const char* text;
        const char* hint;
    } buttons[] = {
        {"Btn_OK", 8, "OK", "Confirm and save the MQTT Set Topics List"},
        {"Btn_Cancel", 126, "Cancel", "Exit without save the MQTT Set Topics List"},
        {"Btn_DelRow", 244, "Delete Row", "Delete the Selected Row in the table"},
        {"Btn_InsRow", 362, "Insert Row", "Insert a Row in the Table"},
        {"Btn_CopyRow", 480, "Copy Row", "Copy all Fields of the Selected Row"},
        {"Btn_PasteRow", 598, "Paste Row", "Paste the Copied Fields in the Selected Row"},
    };
    for (const auto& b : buttons) {
        QPushButton* button = Find<QPushButton>(b.name);
        EXPECT_EQ(button->geometry(), QRect(b.left, 6, 110, 28)) << b.name;
        EXPECT_EQ(button->text(), b.text);
        EXPECT_EQ(button->toolTip(), b.hint);
    }
}

TEST_F(TopicScreen, TheDirectionShowsOnePageWithItsColumns)
{
    ASSERT_TRUE(Open());  // no ParGen.xml: DMX output
    auto* pages = Find<QTabWidget>("PC_MQTT");
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(Find("TS_MQTT_Publish"))));
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(Find("TS_MQTT_Subscribe"))));
    EXPECT_EQ(pages->currentWidget()->objectName(), "TS_MQTT_Subscribe");
    EXPECT_EQ(pages->tabText(pages->indexOf(Find("TS_MQTT_Subscribe"))), "MQTT Subscribe");
    EXPECT_EQ(Grid()->objectName(), "ACG_Sub");
    // Rows are numbered from 1 on screen, so the last model row, 1023, carries the header text
    // 1024.
    EXPECT_EQ(Model()->rowCount(), 1024);
    EXPECT_EQ(Model()->headerData(1023, Qt::Vertical, Qt::DisplayRole), "1024");
    // Joining the visible headers with bars lets one comparison check both which columns show and
    // their order.
    std::string shown;
    for (int c = 0; c < Model()->columnCount(); ++c)
        if (!Grid()->isColumnHidden(c))
            shown +=
                Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString() +
                "|";
    EXPECT_EQ(shown, "Topic|QoS|Data Type|Dimension|Position|Template|Mnemonic|");

    Direction(0);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Grid()->objectName(), "ACG_Pub");
    EXPECT_EQ(pages->currentWidget()->objectName(), "TS_MQTT_Publish");
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(Find("TS_MQTT_Subscribe"))));
    // Columns 14 to 16 hidden here are the ones Enter passes over in
    // EnterMovesOnOnlyWithTheSetting.
    std::vector<int> hidden;
    for (int c = 0; c < Model()->columnCount(); ++c)
        if (Grid()->isColumnHidden(c)) hidden.push_back(c);
    EXPECT_EQ(hidden, (std::vector<int>{0, 7, 8, 14, 15, 16}));  // 0: the row header shows it
    // Hints belong to header cells only.
    EXPECT_EQ(Model()->headerData(12, Qt::Horizontal, Qt::ToolTipRole),
              "Enable/Disabel the Possibility to Publish the Data at Timer");
    EXPECT_FALSE(Model()->data(At(12, 1), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(Model()->headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());
}

TEST_F(TopicScreen, TypedRowsAreSavedByOKAndCompile)
{
    Direction(0);
    // Writing a placeholder file gives the project a bin folder before the command-line build runs
    // at the end.
    project.Write("bin/.keep", "");
    ASSERT_TRUE(Open());
    Type(1, 1, "hall/dimmer");
    // QoS and Data Type are set straight through the model, while the other cells are typed with
    // `Type`.
    Model()->setData(At(3, 1), "1", Qt::EditRole);
    Model()->setData(At(4, 1), "Int", Qt::EditRole);
    Type(5, 1, "2");
    Type(6, 1, "10");
    // The click lands in the middle of column 10, whose value is saved as OnChange; a single click
    // ticks it without opening an editor.
    QRect box = Grid()->visualRect(At(10, 1));
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, box.center());
    EXPECT_EQ(Cell(10, 1), "Y");
    Grid()->Set_Current({2, 1});
    QTest::keyClick(Grid(), Qt::Key_Space);
    QTest::keyClick(Grid(), Qt::Key_Space);
    EXPECT_EQ(Cell(2, 1), "N");  // Space ticks and clears
    Click("Btn_OK");
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    EXPECT_FALSE(screen.isVisible());
    // Only the filled row 1 is written, and the empty subscribe list becomes a self-closing
    // element.
    EXPECT_EQ(Saved(),
              "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"hall/dimmer\" Retained=\"N\" QoS=\"1\" "
              "DataType=\"Int\" Dimension=\"2\" Position=\"10\" IPAddress=\"\" InputTemplate=\"\" "
              "Template=\"\" OnChange=\"Y\" OnCMD=\"\" OnTimer=\"\" Time=\"\" Mnemonic=\"\"/>"
              "</MQTT_Publish><MQTT_Subscribe/></MQTT_Set_Topic><!--SW_VERSION = 1.005-->");
    // The project path is quoted for the shell and the build's output is discarded; an exit code
    // of 0 means the saved file builds.
    const std::string cli = std::string(TEST_BIN_DIR) + "/cfg5210-cli build '" + project.path + "'";
    EXPECT_EQ(std::system((cli + " >/dev/null 2>&1").c_str()), 0);
}

TEST_F(TopicScreen, AFailedCheckKeepsTheEditorOpenAndTheFileAlone)
{
    project.Write("MQTT_Set_Topic.xml",
                  "<MQTT_Set_Topic><MQTT_Publish/><MQTT_Subscribe/></MQTT_Set_Topic>");
    ASSERT_TRUE(Open());
    Type(1, 3, "x");  // rows 1 and 2 empty: row 3 is never examined
    Type(1, 1, "a");
    Click("Btn_OK");
    // Only the first failing row is reported, with the page name in brackets, and the file keeps
    // its earlier contents.
    EXPECT_EQ(messages.Last(), "Error row 1!! [MQTT Subscribe] Data Type must be selected");
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(Saved(), "<MQTT_Set_Topic><MQTT_Publish/><MQTT_Subscribe/></MQTT_Set_Topic>");
    EXPECT_EQ(Cell(1, 1), "a");
}

TEST_F(TopicScreen, RowButtonsWorkOnTheCurrentRow)
{
    ASSERT_TRUE(Open());
    for (int r = 1; r <= 3; ++r) Type(1, r, QString("t%1").arg(r));
    Grid()->Set_Current({1, 2});
    // The first confirmation is answered No; queuing true then makes the second one a Yes, so t3
    // moves up into row 2.
    Click("Btn_DelRow");  // answered No
    EXPECT_EQ(messages.Last(), "Are you sure to delete the Row number 2");
    EXPECT_EQ(Cell(1, 2), "t2");
    messages.answers = {true};
    Click("Btn_DelRow");
    EXPECT_EQ(Cell(1, 2), "t3");
    EXPECT_EQ(Model()->data(At(1, 2), Qt::DisplayRole), "t3");  // the view follows
    // Insert puts an empty row at the current row 2 and pushes t3 down to row 3.
    Click("Btn_InsRow");
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 3), "t3");
    Grid()->Set_Current({1, 1});
    Click("Btn_CopyRow");
    Grid()->Set_Current({1, 2});
    Click("Btn_PasteRow");
    EXPECT_EQ(Cell(1, 2), "t1");
    // Ctrl+Z takes back only the paste, leaving row 2 as the insert left it.
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 2), "");
}

TEST_F(TopicScreen, EnterMovesOnOnlyWithTheSetting)
{
    Direction(0);
    ASSERT_TRUE(Open());
    // Without enable_jump_field_tables, Enter keeps the current cell. The setting is read at each
    // key, so turning it on afterwards takes effect at once.
    Grid()->Set_Current({13, 4});
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Grid()->Current(), (Cell_Pos{13, 4}));
    settings.enable_jump_field_tables = true;
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Grid()->Current(), (Cell_Pos{17, 4}));  // hidden 14..16 passed over
    QTest::keyClick(Grid(), Qt::Key_Return);
    // Column 17 is the last column, so Enter wraps to column 1 of the next row.
    EXPECT_EQ(Grid()->Current(), (Cell_Pos{1, 5}));
    Type(1, 5, "typed");  // Enter that ends typing moves on as well
    EXPECT_EQ(Cell(1, 5), "typed");
    EXPECT_EQ(Grid()->Current(), (Cell_Pos{2, 5}));
    // From the last cell of the last row, 1024, Enter wraps round to the first cell of row 1.
    Grid()->Set_Current({17, 1024});
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Grid()->Current(), (Cell_Pos{1, 1}));
}

TEST_F(TopicScreen, HeaderDoubleClickFitsTheColumnOnlyWithTheSetting)
{
    ASSERT_TRUE(Open());
    // Row 7 gets 80 w characters, and the fitted column must come out at exactly their horizontal
    // advance.
    Type(1, 7, QString(80, 'w'));
    const int before = Grid()->columnWidth(1);
    Grid()->Header_Double_Click(1);
    EXPECT_EQ(Grid()->columnWidth(1), before);
    settings.Double_Click_Auto_Size = true;
    Grid()->Header_Double_Click(1);
    // With Double_Click_Auto_Size on, the width becomes the text's horizontal advance with no
    // padding added.
    EXPECT_EQ(Grid()->columnWidth(1), Grid()->fontMetrics().horizontalAdvance(QString(80, 'w')));
}

TEST_F(TopicScreen, ATemplateCellOpensTheTemplateDialog)
{
    ASSERT_TRUE(Open());
    Type(11, 2, "$VALUE$");
    const QPoint cell = Grid()->visualRect(At(11, 2)).center();
    std::string seen;
    // `Drive` runs while the dialog is shown: it records the text the dialog opened with, then
    // accepts with new text, which the cell takes.
    Drive = [&](QDialog& dialog) {
        seen = topic_template.RE_TopicTemplate->toPlainText().toStdString();
        EXPECT_EQ(dialog.windowTitle(), "Set Template");
        topic_template.RE_TopicTemplate->setPlainText("{\"v\":\n$VALUE$}");
        dialog.accept();
    };
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell);
    // One modal dialog is recorded, by object name, for the double-click on the template cell.
    EXPECT_EQ(modal_shown, std::vector<std::string>{"FTopicTemplate"});
    EXPECT_EQ(seen, "$VALUE$");
    EXPECT_EQ(Cell(11, 2), "{\"v\":\n$VALUE$}");
    for (QComboBox* editor : Grid()->findChildren<QComboBox*>())
        EXPECT_FALSE(editor->isVisible());  // no cell editor opened
    EXPECT_EQ(topic_template.Pub_Sub, 1);

    // This `Drive` changes the text but never accepts, so the runner rejects the dialog and the
    // cell keeps its value.
    Drive = [&](QDialog&) { topic_template.RE_TopicTemplate->setPlainText("changed"); };
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {}, cell);  // left by Cancel
    EXPECT_EQ(Cell(11, 2), "{\"v\":\n$VALUE$}");
    QTest::mouseDClick(Grid()->viewport(), Qt::LeftButton, {},
                       Grid()->visualRect(At(1, 2)).center());
    EXPECT_EQ(modal_shown.size(), 2u);  // other cells open no dialog
}

TEST_F(TopicScreen, SpreadsheetBlocksGoInAndOut)
{
    Direction(0);
    ASSERT_TRUE(Open());
    // Two rows of six tab-separated values, each ended by a newline; the QoS of 9 on the second
    // row is refused.
    QGuiApplication::clipboard()->setText("a/1\tY\t2\tfloat\t4\t0\nb/2\tN\t9\tInt\t1\t5\n");
    Grid()->Set_Current({1, 3});
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 3), "a/1");
    // A value that matches a Data Type choice in any letter case is stored in the list's spelling,
    // so float becomes Float.
    EXPECT_EQ(Cell(4, 3), "Float");
    EXPECT_EQ(Cell(3, 4), "");
    EXPECT_EQ(messages.Last(),
              "These cells were not pasted because their column does not take the value:\n"
              "Row 4, QoS: \"9\"");
    // Copying rows 3 and 4 of columns 1 to 6 writes tabs between cells and a newline after each
    // row, with the refused QoS as an empty field.
    Grid()->selectionModel()->select(QItemSelection(At(1, 3), At(6, 4)),
                                     QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "a/1\tY\t2\tFloat\t4\t0\nb/2\tN\t\tInt\t1\t5\n");
    // A value typed in the current cell and confirmed with Ctrl+Enter fills the selection.
    Grid()->selectionModel()->select(QItemSelection(At(5, 3), At(5, 6)),
                                     QItemSelectionModel::ClearAndSelect);
    Grid()->selectionModel()->setCurrentIndex(At(5, 3), QItemSelectionModel::NoUpdate);
    QTest::keyClicks(Grid(), "8");
    // Ctrl+Enter goes to the widget that holds the focus once typing has begun, not to the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    for (int r = 3; r <= 6; ++r) EXPECT_EQ(Cell(5, r), "8") << r;
    // The first Ctrl+Z takes back only the copies in rows 4 to 6; a second one is needed for the
    // typed cell.
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(5, 5), "");
    EXPECT_EQ(Cell(5, 3), "8");  // the typed cell is a step of its own
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(5, 3), "4");
    Grid()->selectionModel()->select(QItemSelection(At(1, 3), At(6, 4)),
                                     QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(Grid(), Qt::Key_Delete);  // clears the selected block
    EXPECT_EQ(Cell(1, 4), "");
    EXPECT_EQ(Cell(6, 4), "");
    // Undo restores the cleared block in one step, and the next Ctrl+Z takes back the earlier
    // paste, emptying row 3 again.
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(6, 4), "5");
    QTest::keyClick(Grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 3), "");
}

TEST_F(TopicScreen, FilesThatCannotBeReadKeepTheEditorClosed)
{
    project.Write("ParGen.xml", "<Par_Gen><DMX_DMX>0</DMX_DMX>");
    EXPECT_FALSE(Open());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.Last().find("ParGen.xml"), std::string::npos);
    EXPECT_NE(messages.Last().find("line 1"), std::string::npos);
    // Show_Modal returns Rejected for the same unreadable file without running the modal runner,
    // so nothing is added to modal_shown.
    EXPECT_EQ(screen.Show_Modal(project.File("ParGen.xml"), project.File("MQTT_Set_Topic.xml")),
              QDialog::Rejected);
    EXPECT_TRUE(modal_shown.empty());
}

TEST_F(TopicScreen, LanguageChangeReachesHeadersHintsAndButtons)
{
    ASSERT_TRUE(Open());
    // Texts() is shared by every test. Set_Lang relabels the open editor from the changed entries,
    // and Fill_Default_Texts at the end puts the defaults back for later tests.
    Texts().Set(725, "Argomento");
    Texts().Set(729, "Inserire l'argomento");
    Texts().Set(704, "Cancella riga");
    screen.Set_Lang();
    EXPECT_EQ(Model()->headerData(1, Qt::Horizontal, Qt::DisplayRole), "Argomento");
    EXPECT_EQ(Model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole), "Inserire l'argomento");
    EXPECT_EQ(Find<QPushButton>("Btn_DelRow")->text(), "Cancella riga");
    Texts().Fill_Default_Texts();
}

TEST(TopicTemplateDialog, LayoutKeywordsAndCaptions)
{
    TFTopicTemplate dialog;
    // TopicTemplate picks the caption, and FormShow applies it again after the flag changes,
    // giving Set Topic when it is false.
    dialog.TopicTemplate = true;
    dialog.FormShow();
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(635, 396));
    EXPECT_EQ(dialog.windowTitle(), "Set Template");
    EXPECT_EQ(dialog.findChild<QLabel*>("L_SW_Desc")->text(), "Set Template");
    EXPECT_EQ(dialog.findChild<QLabel*>("L_List_Keywords")->text(), "List of keywords");
    EXPECT_EQ(dialog.findChild<QWidget*>("P_Title")->height(), 69);
    EXPECT_EQ(dialog.findChild<QWidget*>("P_Legend")->height(), 108);
    EXPECT_EQ(dialog.findChild<QWidget*>("P_Button")->height(), 40);
    auto* keywords = dialog.findChild<QTableWidget*>("ASG_Keywords");
    EXPECT_EQ(keywords->rowCount(), 1);
    EXPECT_EQ(keywords->horizontalHeaderItem(0)->text(), "Keyword");
    EXPECT_EQ(keywords->horizontalHeaderItem(1)->text(), "Description of Keyword");
    EXPECT_EQ(keywords->columnWidth(0), 200);
    EXPECT_TRUE(keywords->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(keywords->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(keywords->item(0, 0)->text(), "");
    EXPECT_EQ(dialog.findChild<QPushButton*>("Btn_OK")->text(), "OK");
    dialog.TopicTemplate = false;
    dialog.FormShow();
    EXPECT_EQ(dialog.windowTitle(), "Set Topic");
}

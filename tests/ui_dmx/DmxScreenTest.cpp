/*
 * Drives the DMX default value editor through its widgets on a temporary project folder. The
 * fixture writes ParGen.xml with a channel count and opens the screen on that file and the values
 * file. Tests then type into cells, paste, click OK and check three things: the editor's values,
 * the saved XML, and the recorded messages. Rows in the helpers are the 1-based channel numbers
 * the screen shows; columns are the model's own. One test also builds the project with the
 * command-line tool and reads the bank file it writes.
 */
#include "common/AppSettings.h"
#include "common/QtEditTable.h"
#include "common/QtTableModel.h"
#include "dmx/TFDMXDefVal.h"
#include "texts/TextCatalogue.h"

#include "MessageRecorder.h"
#include "TableTyping.h"
#include "TempDir.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order and destroyed in reverse, so the screen goes before the
// temporary folder it reads from.
struct DmxScreen : testing::Test {
    TempDir project;
    MessageRecorder messages;
    AppSettings settings;
    TFDMXDefVal screen;

    // Settings are attached at construction, so a test may change them before Open and the screen
    // sees the change when it shows.
    DmxScreen() { screen.Attach(&settings); }
    void Channels(int n)
    {
        // A minimal ParGen.xml carrying only the channel count; for example, Channels(24) makes
        // the grid 24 rows long.
        project.Write("ParGen.xml", "<Par_Gen><DMX_Num_Channels>" + std::to_string(n) +
                                        "</DMX_Num_Channels></Par_Gen>");
    }
    bool Open()
    {
        // FormShow returns false when either file cannot be read; the screen is shown and made
        // active either way, so key clicks reach it.
        bool opened =
            screen.FormShow(project.File("ParGen.xml"), project.File("DMX_Default_Values.xml"));
        screen.show();
        QApplication::setActiveWindow(&screen);
        return opened;
    }
    QtEditTable* Grid() { return screen.Grid(); }
    QtTableModel* Model() { return Grid()->Model(); }
    // Rows are given as channel numbers, so row 1 is model row 0 and row 512 is model row 511.
    QModelIndex At(int col, int row) { return Model()->index(row - 1, col); }
    // Reads the editor's own values rather than the model, so the test checks what OK would save
    // and not only what is displayed.
    std::string Cell(int col, int row) { return screen.Editor().Values.Cell(col, row); }
    template <class W = QWidget>
    W* Find(const char* name)
    {
        // A missing widget fails the test with its name but still returns null.
        W* w = screen.findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    void Type(int col, int row, const QString& text) { Type_Into_Cell(Grid(), {col, row}, text); }
};

}  // namespace

// Without ParGen.xml the editor falls back to 512 channels, each holding 0.
TEST_F(DmxScreen, ANewProjectShows512ChannelsInItsColumns)
{
    ASSERT_TRUE(Open());
    EXPECT_EQ(screen.windowTitle(), "DMX Default Value");
    EXPECT_EQ(Find<QLabel>("L_SW_Desc")->text(), "DMX Default Value");
    EXPECT_EQ(Find<QLabel>("L_SW_Code")->text(), "CFG5210");
    EXPECT_EQ(Find("P_Title")->height(), 69);
    EXPECT_EQ(Find<QPushButton>("Btn_OK")->toolTip(), "Confirm and save the DMX Default Values");
    EXPECT_EQ(Find<QPushButton>("Btn_Cancel")->text(), "Cancel");
    EXPECT_EQ(Model()->rowCount(), 512);
    // Vertical header section 511 is the last row and shows the channel number 512.
    EXPECT_EQ(Model()->headerData(511, Qt::Vertical, Qt::DisplayRole), "512");
    EXPECT_EQ(Model()->data(At(1, 512), Qt::DisplayRole), "0");
    const char* headers[] = {"Channel", "Default Value", "Mnemonic"};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole), headers[c]);
    EXPECT_EQ(Grid()->verticalHeader()->width(), 100);
    EXPECT_EQ(Grid()->columnWidth(1), 100);
    EXPECT_EQ(Grid()->columnWidth(2), 250);
    EXPECT_EQ(Model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole),
              "Insert the Default Value for the DMX Channel");
    EXPECT_EQ(Model()->headerData(2, Qt::Horizontal, Qt::ToolTipRole),
              "Insert a description of the DMX Channel");
    // Only the two editable columns carry header tooltips; the cells carry none.
    EXPECT_FALSE(Model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    EXPECT_FALSE(Model()->data(At(1, 1), Qt::ToolTipRole).isValid());
}

TEST_F(DmxScreen, OKWritesTheChannelsThatTheImageCarries)
{
    Channels(24);
    // Writing a placeholder file creates the bin folder that the build step writes into.
    project.Write("bin/.keep", "");
    ASSERT_TRUE(Open());
    EXPECT_EQ(Model()->rowCount(), 24);
    Type(1, 1, "255");
    Type(2, 1, "front wash");
    Type(1, 3, "0x10");
    QTest::mouseClick(Find<QPushButton>("Btn_OK"), Qt::LeftButton);
    EXPECT_TRUE(messages.shown.empty()) << messages.Last();
    EXPECT_FALSE(screen.isVisible());
    const std::string saved = project.Read("DMX_Default_Values.xml");
    // rfind with position 0 only matches at the start, so this is a starts-with check. Row 2 was
    // never typed and is saved as 0 with an empty mnemonic.
    EXPECT_EQ(saved.rfind("<DMX_Default_Values><Row Default_Value=\"255\" Mnemonic=\"front wash\"/>"
                          "<Row Default_Value=\"0\" Mnemonic=\"\"/><Row Default_Value=\"0x10\"", 0),
              0u) << saved;
    // Builds the saved project with the command-line tool, quoting the folder path, and discards
    // its output; only the exit code is checked.
    const std::string cli = std::string(TEST_BIN_DIR) + "/cfg5210-cli build '" + project.path + "'";
    ASSERT_EQ(std::system((cli + " >/dev/null 2>&1").c_str()), 0);
    const std::string bank2 = project.Read("bin/bank2.bin");
    ASSERT_GE(bank2.size(), 512u);
    // Each channel's value lands at its index in the bank: 255, then the untouched 0, then "0x10"
    // read as hex 16.
    EXPECT_EQ(static_cast<unsigned char>(bank2[0]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bank2[1]), 0);
    EXPECT_EQ(static_cast<unsigned char>(bank2[2]), 16);
}

// Two bad rows are entered, but the message names only row 7, the first in row order. Nothing is
// written, so the values file never appears.
TEST_F(DmxScreen, ABadValueIsRefusedAndTheEditorStays)
{
    Channels(24);
    ASSERT_TRUE(Open());
    Type(1, 7, "256");
    Type(1, 9, "");
    QTest::mouseClick(Find<QPushButton>("Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(messages.Last(), "Error row 7!! Default Value must be between 0 and 255");
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(std::filesystem::exists(project.File("DMX_Default_Values.xml")));
}

TEST_F(DmxScreen, SpreadsheetBlocksRangeFillAndTheRowHeader)
{
    Channels(24);
    ASSERT_TRUE(Open());
    // Three tab-separated clipboard rows pasted at channel 23 of 24 fill rows 23 and 24. The third
    // row, "12", would land on row 25 and is counted as one cell left out.
    QGuiApplication::clipboard()->setText("10\tspot 1\n300\tspot 2\n12\n");
    Grid()->Set_Current({1, 23});
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(1, 23), "10");
    EXPECT_EQ(Cell(2, 24), "spot 2");
    // Paste does not check ranges, so 300 is stored as typed.
    EXPECT_EQ(Cell(1, 24), "300");  // pasted as it is; OK will refuse it
    EXPECT_EQ(messages.Last(), "Cells outside the table were left out: 1");

    Grid()->selectionModel()->select(QItemSelection(At(1, 2), At(1, 6)),
                                     QItemSelectionModel::ClearAndSelect);
    Grid()->selectionModel()->setCurrentIndex(At(1, 2), QItemSelectionModel::NoUpdate);
    // The first key opens the current cell's editor and becomes its first character; the editor
    // then has the focus for "28", giving 128.
    QTest::keyClicks(Grid(), "1");  // typing opens the current cell's editor
    QTest::keyClicks(QApplication::focusWidget(), "28");
    // Ctrl+Return commits the edit to every selected cell, so rows 2 to 6 get 128 while row 7
    // keeps 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(Cell(1, r), "128") << r;
    EXPECT_EQ(Cell(1, 7), "0");

    // A click on a channel number selects its whole row.
    QHeaderView* rows = Grid()->verticalHeader();
    // Section 4 is channel 5, whose column 1 was filled above. The click lands 5 pixels into that
    // row's header.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                      QPoint(10, rows->sectionViewportPosition(4) + 5));
    EXPECT_TRUE(Grid()->selectionModel()->isRowSelected(4, {}));
    QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
    // The copied row holds 128 and an empty cell, tab-separated, with a closing newline.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "128\t\n");
}

TEST_F(DmxScreen, EnterMovesToTheNextCellWithTheSetting)
{
    Channels(24);
    // With the setting on, Return moves the current cell instead of staying put.
    settings.enable_jump_field_tables = true;
    ASSERT_TRUE(Open());
    Grid()->Set_Current({1, 24});
    QTest::keyClick(Grid(), Qt::Key_Return);
    // Return moves right along the row; from the last column of the last row it wraps to the first
    // column of channel 1.
    EXPECT_EQ(Grid()->Current(), (Cell_Pos{2, 24}));
    QTest::keyClick(Grid(), Qt::Key_Return);
    EXPECT_EQ(Grid()->Current(), (Cell_Pos{1, 1}));
}

TEST_F(DmxScreen, UnreadableFilesKeepTheEditorClosed)
{
    // The channel element is never closed, so ParGen.xml cannot be parsed and the message names
    // that file.
    project.Write("ParGen.xml", "<Par_Gen><DMX_Num_Channels>24</Par_Gen>");
    EXPECT_FALSE(Open());
    EXPECT_NE(messages.Last().find("ParGen.xml"), std::string::npos);
    Channels(24);
    // A valid ParGen.xml and a broken values file: the message now names the values file, and the
    // test checks that the file is left exactly as it was.
    project.Write("DMX_Default_Values.xml", "<DMX_Default_Values><Row/>");
    messages.shown.clear();
    EXPECT_FALSE(Open());
    EXPECT_NE(messages.Last().find("DMX_Default_Values.xml"), std::string::npos);
    EXPECT_EQ(project.Read("DMX_Default_Values.xml"), "<DMX_Default_Values><Row/>");
}

TEST_F(DmxScreen, LanguageChangeReachesHeadersAndButtons)
{
    ASSERT_TRUE(Open());
    // Catalogue ids the test expects to reach header 0, the column 1 tooltip and the OK text once
    // Set_Lang runs.
    Texts().Set(3706, "Canale");
    Texts().Set(3709, "Valore iniziale");
    Texts().Set(3702, "Conferma");
    screen.Set_Lang();
    EXPECT_EQ(Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole), "Canale");
    EXPECT_EQ(Model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole), "Valore iniziale");
    EXPECT_EQ(Find<QPushButton>("Btn_OK")->text(), "Conferma");
    // The catalogue is shared by every test, so the default texts are put back.
    Texts().Fill_Default_Texts();
}

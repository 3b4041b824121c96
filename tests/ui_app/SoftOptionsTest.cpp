/*
 * Tests the software-options dialog by itself, without the main screen. The fixture attaches a
 * fresh AppSettings and a temporary languages folder, counts Change_Language callbacks, and lets
 * MessageRecorder answer questions. Open calls FormShow before show, so every Open rereads the
 * language folder and resets the controls from the settings. Languages appear as tiles L_L1 to
 * L_L6 per page, each with an image I_Ln. Choosing one replaces the shared Texts() catalogue,
 * which the fixture's destructor refills with the defaults.
 */
#include "app/TFSoftOptions.h"
#include "common/AppSettings.h"
#include "texts/TextCatalogue.h"

#include "MessageRecorder.h"
#include "TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the folder, recorder and settings exist before the
// dialog is attached to them in the constructor.
struct SoftOptions : testing::Test {
    TempDir languages;
    MessageRecorder messages;
    AppSettings settings;
    TFSoftOptions dialog;
    int language_changes = 0;

    SoftOptions()
    {
        dialog.Attach(&settings, languages.path);
        dialog.Change_Language = [this] { ++language_changes; };
    }
    // Texts() is shared across tests, so the defaults are restored to stop a chosen language from
    // leaking into later tests.
    ~SoftOptions() override { Texts().Fill_Default_Texts(); }
    void Languages(int count)
    {
        // This writes empty files named L10.lng, L11.lng and so on; only the file names matter
        // here.
        for (int i = 0; i < count; ++i) languages.Write("L" + std::to_string(10 + i) + ".lng", "");
    }
    void Open()
    {
        dialog.FormShow();
        dialog.show();
    }
    // A missing widget fails the test without stopping it, and null is returned.
    template <class W = QWidget>
    W* Find(const char* name)
    {
        W* w = dialog.findChild<W*>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }
    std::string Label(const char* name) { return Find<QLabel>(name)->text().toStdString(); }
    bool Shown(const char* name) { return Find(name)->isVisible(); }
    void Click(const char* name) { QTest::mouseClick(Find<QAbstractButton>(name), Qt::LeftButton); }
    // This counts how many of the six tile labels are visible on the current page.
    int Tiles()
    {
        int n = 0;
        for (int k = 1; k <= 6; ++k) n += Shown(("L_L" + std::to_string(k)).c_str());
        return n;
    }
};

}  // namespace

TEST_F(SoftOptions, FrameAndTexts)
{
    Open();
    EXPECT_EQ(dialog.size(), QSize(509, 373));
    EXPECT_EQ(dialog.windowTitle(), "Software Options");
    EXPECT_EQ(Label("L_SW_Code"), "CFG5210");
    auto* pages = Find<QTabWidget>("PC_Options");
    EXPECT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(1), "Connection Options");
    EXPECT_EQ(pages->tabText(2), "Software Settings");
    // The language page is the one shown on opening.
    EXPECT_EQ(pages->currentWidget()->objectName(), "TS_Language");
    EXPECT_EQ(Find<QCheckBox>("CB_Soft_Set_Jump_Table")->text(),
              "Jump into next field in the tables by pressing the Enter Key");
    EXPECT_EQ(Label("L_Sel_Lang"), "Selected Language : English");
}

// Pages hold six tiles each, so 13 files give pages of 6, 6 and 1, and the line reads "Page 3 /
// 3". With no files the line reads "Page 1 / 0". Prev is hidden on the first page, Next is hidden
// on the last, and Prev shows on the last page only when there is more than one page.
TEST_F(SoftOptions, PagesOfSixTiles)
{
    struct Case {
        int files;
        std::vector<int> tiles;  // per page
        const char* last_page_line;
    };
    const Case cases[] = {{0, {0}, "Page 1 / 0"}, {1, {1}, "Page 1 / 1"}, {6, {6}, "Page 1 / 1"},
                          {7, {6, 1}, "Page 2 / 2"}, {12, {6, 6}, "Page 2 / 2"},
                          {13, {6, 6, 1}, "Page 3 / 3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files);
        TempDir fresh;
        // Each case attaches a fresh folder, so files from earlier cases do not add up.
        dialog.Attach(&settings, fresh.path);
        for (int i = 0; i < c.files; ++i) fresh.Write("L" + std::to_string(10 + i) + ".lng", "");
        Open();
        EXPECT_FALSE(Shown("Btn_Prev"));
        for (size_t p = 0; p < c.tiles.size(); ++p) {
            EXPECT_EQ(Tiles(), c.tiles[p]) << "page " << p + 1;
            if (p + 1 < c.tiles.size()) Click("Btn_Next");
        }
        EXPECT_EQ(Label("L_Page_Lang"), c.last_page_line);
        EXPECT_FALSE(Shown("Btn_Next"));
        EXPECT_EQ(Shown("Btn_Prev"), c.tiles.size() > 1);
    }
}

// Alpha has a valid bitmap, Beta has none and Gamma's is not an image. Beta's tile stays blank
// until DefaultFlag.bmp exists and the dialog is opened again; Gamma's broken image shows nothing.
TEST_F(SoftOptions, TilesShowTheirFlagOrTheDefaultOrTheNameAlone)
{
    languages.Write("Alpha.lng", "");
    languages.Write("Beta.lng", "");
    languages.Write("Gamma.lng", "");
    QImage flag(48, 32, QImage::Format_RGB888);
    flag.fill(Qt::red);
    flag.save(QString::fromStdString(languages.File("Alpha.bmp")));
    languages.Write("Gamma.bmp", "not an image");
    Open();
    EXPECT_EQ(Label("L_L1"), "Alpha");
    EXPECT_FALSE(Find<QLabel>("I_L1")->pixmap().isNull());
    EXPECT_TRUE(Find<QLabel>("I_L2")->pixmap().isNull());  // no flag, no default
    EXPECT_TRUE(Find<QLabel>("I_L3")->pixmap().isNull());  // a broken image shows nothing
    flag.save(QString::fromStdString(languages.File("DefaultFlag.bmp")));
    Open();
    EXPECT_FALSE(Find<QLabel>("I_L2")->pixmap().isNull());
}

// The first click is answered No, so nothing changes. After a Yes, the callback runs and texts
// load from the file at once, with STR 304 giving the selected-language line followed by the name.
// Language_Name changes only on OK, and Cancel keeps the loaded texts.
TEST_F(SoftOptions, ALanguageAppliesAtOnceAndIsStoredOnlyByOK)
{
    // A language file holds lines of the form "STR number = text" separated by CRLF.
    languages.Write("Italiano.lng", "\xEF\xBB\xBFSTR 300 = Opzioni\r\nSTR 304 = \xC2\xB6Lingua scelta : \xC2\xB6\r\n");
    Open();
    QTest::mouseClick(Find<QLabel>("L_L1"), Qt::LeftButton);  // answered No
    EXPECT_EQ(messages.Last(), "Do you want to change the Language from English to Italiano?");
    EXPECT_EQ(language_changes, 0);
    messages.answers = {true};
    QTest::mouseClick(Find<QLabel>("I_L1"), Qt::LeftButton);
    EXPECT_EQ(language_changes, 1);
    EXPECT_EQ(Text(300), "Opzioni");
    EXPECT_EQ(Label("L_Sel_Lang"), "Lingua scelta : Italiano");
    EXPECT_EQ(settings.Language_Name, "English");
    Click("Btn_Cancel");
    EXPECT_EQ(settings.Language_Name, "English");  // the texts stay, the setting does not change

    Open();
    messages.answers = {true};
    // LangClick(1) chooses the first tile, which is Italiano, without a mouse click.
    dialog.LangClick(1);
    Click("Btn_OK");
    EXPECT_EQ(settings.Language_Name, "Italiano");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The tiles are reached with Tab, row by row, and chosen with Space or Enter.
TEST_F(SoftOptions, ALanguageIsChosenFromTheKeyboard)
{
    Languages(5);
    Open();
    // Making the dialog the active window lets it accept keyboard focus and Tab moves.
    QApplication::setActiveWindow(&dialog);
    QWidget* first = Find("L_L1");
    first->setFocus(Qt::TabFocusReason);
    // Tab goes from L_L1 to L_L4 and then to L_L2, so L_L1 and L_L4 form the first row. Return on
    // L_L2 picks L11. Space on it asks again, and the No answer makes a second question the only
    // effect.
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find("L_L4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find("L_L2"));
    messages.answers = {true};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(language_changes, 1);
    EXPECT_EQ(dialog.Language_In_Use, "L11");
    messages.answers = {false};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(messages.shown.size(), 2u);
}

// Update and its check button stay disabled while the connection is off, and update keeps its
// tick. The check button is enabled only when both boxes are ticked. OK stores every switch, and
// Double_Click_Auto_Size, which the dialog does not touch, stays true.
TEST_F(SoftOptions, SwitchesAndTheirEnableRules)
{
    settings.enable_update = true;
    settings.Double_Click_Auto_Size = true;
    Open();
    auto* connection = Find<QCheckBox>("CB_En_Con");
    auto* update = Find<QCheckBox>("CB_Update");
    auto* check = Find<QPushButton>("Btn_Check_Update");
    EXPECT_FALSE(connection->isChecked());
    EXPECT_TRUE(update->isChecked());
    EXPECT_FALSE(update->isEnabled());  // keeps its tick while disabled
    EXPECT_FALSE(check->isEnabled());
    connection->setChecked(true);
    EXPECT_TRUE(update->isEnabled());
    EXPECT_TRUE(check->isEnabled());
    update->setChecked(false);
    EXPECT_FALSE(check->isEnabled());
    Find<QCheckBox>("CB_Soft_Set_Jump_Table")->setChecked(true);
    Click("Btn_OK");
    EXPECT_TRUE(settings.enable_internet);
    EXPECT_FALSE(settings.enable_update);
    EXPECT_TRUE(settings.enable_jump_field_tables);
    EXPECT_TRUE(settings.Double_Click_Auto_Size);
}

// Check_Version replaces the real check with a flag. The link label stays hidden until a check is
// made and shows a download link only when the flag is true. Opening the dialog again hides the
// label.
TEST_F(SoftOptions, ManualCheckShowsALinkOnlyForANewerVersion)
{
    settings.enable_internet = settings.enable_update = true;
    bool newer = false;
    dialog.Check_Version = [&] { return newer; };
    Open();
    EXPECT_TRUE(Find("LL_Check_Update")->isHidden());
    Click("Btn_Check_Update");
    EXPECT_FALSE(Find("LL_Check_Update")->isHidden());
    EXPECT_EQ(Label("LL_Check_Update"), "No Update Available");
    newer = true;
    Click("Btn_Check_Update");
    EXPECT_NE(Label("LL_Check_Update").find("New Version Available. Click Here for more Details</a>"),
              std::string::npos);
    EXPECT_NE(Label("LL_Check_Update").find("/Home/download/download.asp#GWD5210"), std::string::npos);
    Open();
    EXPECT_TRUE(Find("LL_Check_Update")->isHidden());
}

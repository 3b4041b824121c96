/*
 * Drives the New Project and Open Configuration dialogs through the main screen and checks what
 * ends up on disk, in the workspace and in the project box. Each test fills PROJECTS with Make,
 * calls Start, and sets modal.Drive to act inside the dialog while it is shown. It then clicks a
 * main-screen button, so the checks after Click run once the dialog has been dealt with. Entries
 * gives a folder's names in sorted order, which keeps comparisons independent of directory order.
 * The layout test reads the dialogs straight from screens without opening them.
 */
#include "AppFixture.h"

#include "app/TFNew_Project.h"
#include "app/TFOpenConf.h"
#include "common/ProjectWorkspace.h"

#include <QLineEdit>
#include <QListWidget>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct Projects : App_Folder {
    void Make(std::initializer_list<const char*> names)
    {
        // create_directories also makes PROJECTS on first use and leaves existing folders as they
        // are, so calling Make again with a name already present is harmless.
        for (const char* n : names) fs::create_directories(dir.File(std::string("PROJECTS/") + n));
    }
    std::vector<std::string> Entries(const std::string& rel)
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.File(rel)))
            names.push_back(e.path().filename().string());
        // The directory iterator's order is unspecified, so sorting lets the tests compare whole
        // vectors.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Widgets are found by object name, so these helpers depend on the dialogs keeping exactly these
// names.
QLineEdit* Edit(QDialog& d) { return d.findChild<QLineEdit*>("E_New_Proj"); }
QListWidget* List(QDialog& d) { return d.findChild<QListWidget*>("ListBox1"); }
void Press(QDialog& d, const char* button)
{
    QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
}

// The leading space in " Hall A" shows that the name is used as typed, without trimming. The new
// folder holds only an empty bin folder, workspace files resolve inside it, and closing the main
// screen stores the name under lastproj/projectname.
TEST_F(Projects, NewProjectBecomesActiveAsAnEmptyFolderWithBin)
{
    Start();
    modal.Drive = [](QDialog& d) {
        QTest::keyClicks(Edit(d), " Hall A");
        Press(d, "Btn_OK");
    };
    Click("Btn_New");
    EXPECT_EQ(modal.shown, std::vector<std::string>{"FNew_Project"});
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Entries("PROJECTS/ Hall A"), std::vector<std::string>{"bin"});
    EXPECT_TRUE(fs::is_empty(dir.File("PROJECTS/ Hall A/bin")));
    EXPECT_EQ(Workspace().Active_Project_Name, " Hall A");
    EXPECT_EQ(Workspace().File("MQTT_Set_Topic.xml"), dir.File("PROJECTS/ Hall A/MQTT_Set_Topic.xml"));
    EXPECT_EQ(Box(), Project_Box + " Hall A");
    Main().close();
    EXPECT_EQ(Stored("lastproj", "projectname"), " Hall A");
}

// Each refused name is tried twice, once by OK and once by Return, which gives twelve tries. Each
// try must show exactly one error and leave the dialog visible with the typed text. Because
// "STAGE" and "stage" clash with the existing "Stage", the existence check ignores letter case.
TEST_F(Projects, RefusedNamesKeepTheDialogOpenAndChangeNothing)
{
    Make({"Stage"});
    Start();
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"", "Error! Name Project is not valid"},
        {"STAGE", "Error! Name project is not valid because directory already exists"},
        {"stage", "Error! Name project is not valid because directory already exists"},
        {"a/b", "Error! Name project is not valid"},
        {"..", "Error! Name project is not valid"},
        {"x\\y", "Error! Name project is not valid"},
    };
    for (bool by_enter : {false, true}) {
        for (const Case& c : cases) {
            messages.shown.clear();
            bool open_after_refusal = false;
            modal.Drive = [&](QDialog& d) {
                QTest::keyClicks(Edit(d), c.name);
                if (by_enter)
                    QTest::keyClick(Edit(d), Qt::Key_Return);
                else
                    Press(d, "Btn_OK");
                // This is checked inside Drive, right after the refusal, while the dialog is still
                // on screen.
                open_after_refusal = d.isVisible() && Edit(d)->text() == c.name;
            };
            Click("Btn_New");
            EXPECT_TRUE(open_after_refusal) << c.name;
            ASSERT_EQ(messages.shown.size(), 1u) << c.name;
            EXPECT_EQ(messages.shown[0].kind, "error");
            EXPECT_EQ(messages.shown[0].text, c.message) << c.name;
        }
    }
    // After all twelve tries PROJECTS still holds only Stage. The backslash name has made no
    // folder "x" at the top of the temporary folder either.
    EXPECT_EQ(Entries("PROJECTS"), std::vector<std::string>{"Stage"});
    EXPECT_FALSE(fs::exists(dir.File("x")));
    EXPECT_FALSE(Workspace().Project_Active());
    EXPECT_EQ(Box(), No_Project_Box);
}

// Key_Enter is the keypad key, while the refusal test uses Key_Return, so both keys confirm.
TEST_F(Projects, EnterInTheEditCreatesLikeOK)
{
    Start();
    modal.Drive = [](QDialog& d) {
        QTest::keyClicks(Edit(d), "Stage 2");
        QTest::keyClick(Edit(d), Qt::Key_Enter);
    };
    Click("Btn_New");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(fs::is_directory(dir.File("PROJECTS/Stage 2/bin")));
    EXPECT_EQ(Box(), Project_Box + "Stage 2");
}

// The first showing types "draft" and leaves without pressing a button. The second showing must
// start with an empty, focused edit, and no project has been created or made active.
TEST_F(Projects, EachShowingStartsWithAnEmptyFocusedEdit)
{
    Start();
    modal.Drive = [](QDialog& d) { QTest::keyClicks(Edit(d), "draft"); };
    Click("Btn_New");
    std::string text_at_show = "?";
    bool focused = false;
    modal.Drive = [&](QDialog& d) {
        text_at_show = Edit(d)->text().toStdString();
        focused = d.focusWidget() == Edit(d);
    };
    Click("Btn_New");
    EXPECT_EQ(text_at_show, "");
    EXPECT_TRUE(focused);
    EXPECT_TRUE(fs::is_empty(dir.File("PROJECTS")));
    EXPECT_FALSE(Workspace().Project_Active());
}

// Hidden folders starting with a dot and plain files such as readme.txt are left out. When no
// project is active the first row is preselected, so pressing OK opens Alpha.
TEST_F(Projects, OpenListsVisibleFoldersByNameAndSelectsTheFirst)
{
    Make({"delta", "Alpha", ".hidden", "charlie", "Bravo"});
    dir.Write("PROJECTS/readme.txt", "x");
    Start();
    std::vector<std::string> listed;
    // It starts at -2 so that an unset value can be told apart from -1 (no current row) and from
    // 0.
    int selected = -2;
    modal.Drive = [&](QDialog& d) {
        for (int i = 0; i < List(d)->count(); ++i)
            listed.push_back(List(d)->item(i)->text().toStdString());
        selected = List(d)->currentRow();
        Press(d, "Btn_OK");
    };
    Click("Btn_Open");
    EXPECT_EQ(listed, (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta"}));
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(Workspace().Active_Project_Dir, dir.File("PROJECTS/Alpha"));
    EXPECT_EQ(Box(), Project_Box + "Alpha");
}

// The settings name "Hall" while the folder on disk is renamed to "HALL" after start, so
// preselection matches regardless of case. Once both "HALL" and "Hall" exist, the exact match
// wins.
TEST_F(Projects, OpenSelectsTheActiveProjectWhateverItsCase)
{
    Make({"Alpha", "Hall"});
    Write_Settings("Hall");
    Start();
    fs::rename(dir.File("PROJECTS/Hall"), dir.File("PROJECTS/HALL"));
    std::string chosen;
    // Name_Conf is read while the dialog is shown, so it holds the preselected entry.
    modal.Drive = [&](QDialog& d) { chosen = static_cast<TFOpenConf&>(d).Name_Conf; };
    Click("Btn_Open");
    EXPECT_EQ(chosen, "HALL");

    // Where letter case makes two folders, the one that is active wins over its look-alike.
    Make({"Hall"});
    Click("Btn_Open");
    EXPECT_EQ(chosen, "Hall");
}

// The active Bravo is preselected at row 1. Clicking the third row sets Name_Conf to Charlie at
// once, but Cancel discards it. In the second round the same click followed by OK makes Charlie
// active.
TEST_F(Projects, ClickChoosesAndCancelChangesNothing)
{
    Make({"Alpha", "Bravo", "Charlie"});
    Write_Settings("Bravo");
    Start();
    modal.Drive = [&](QDialog& d) {
        EXPECT_EQ(List(d)->currentRow(), 1);
        QListWidget* list = List(d);
        QRect third = list->visualItemRect(list->item(2));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        EXPECT_EQ(static_cast<TFOpenConf&>(d).Name_Conf, "Charlie");
        Press(d, "Btn_Cancel");
    };
    Click("Btn_Open");
    EXPECT_EQ(Workspace().Active_Project_Name, "Bravo");
    EXPECT_EQ(Box(), Project_Box + "Bravo");

    modal.Drive = [&](QDialog& d) {
        QListWidget* list = List(d);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        Press(d, "Btn_OK");
    };
    Click("Btn_Open");
    EXPECT_EQ(Workspace().Active_Project_Dir, dir.File("PROJECTS/Charlie"));
    EXPECT_EQ(Box(), Project_Box + "Charlie");
}

// The active project's folder is removed after start, so the list is empty with nothing selected.
// OK then leaves no project active, and a later DMX Default click reports an invalid project.
TEST_F(Projects, OpenWithNoProjectsLeavesNoneActive)
{
    Make({"Bravo"});
    Write_Settings("Bravo");
    Start();
    fs::remove(dir.File("PROJECTS/Bravo"));
    modal.Drive = [&](QDialog& d) {
        EXPECT_EQ(List(d)->count(), 0);
        EXPECT_TRUE(List(d)->selectedItems().empty());
        Press(d, "Btn_OK");
    };
    Click("Btn_Open");
    EXPECT_FALSE(Workspace().Project_Active());
    EXPECT_EQ(Box(), No_Project_Box);
    Click("Btn_DMX_Default");
    EXPECT_EQ(messages.Last(), "Error! Project not Valid");
}

// Create keeps a fixed size because its minimum equals its maximum. In places, a width or height
// of 0 and an empty text mean that value is not checked. Both dialogs share a 69-pixel title panel
// and a 40-pixel button panel across the full bottom edge.
TEST_F(Projects, DialogsStandWhereTheyBelong)
{
    Start();
    TFNew_Project& create = *screens->FNew_Project;
    EXPECT_EQ(create.size(), QSize(331, 162));
    EXPECT_EQ(create.minimumSize(), create.maximumSize());
    EXPECT_EQ(create.windowTitle().toStdString(), "Create New Configuration");
    TFOpenConf& open = *screens->FOpenConf;
    EXPECT_EQ(open.size(), QSize(377, 351));
    EXPECT_EQ(open.windowTitle().toStdString(), "Open Configuration");
    struct Place {
        QDialog* dialog;
        const char* name;
        int left, top, width, height;
        const char* text;
    } places[] = {
        {&create, "Label1", 16, 70, 0, 0, "Name of the new Configuration"},
        {&create, "E_New_Proj", 16, 94, 297, 0, ""},
        {&create, "Btn_OK", 85, 6, 110, 28, "OK"},
        {&create, "Btn_Cancel", 203, 6, 110, 28, "Cancel"},
        {&open, "Label1", 16, 70, 0, 0, "List of Avaliable Configurations"},
        {&open, "Btn_OK", 123, 6, 110, 28, "OK"},
        {&open, "Btn_Cancel", 241, 6, 110, 28, "Cancel"},
        {&open, "ListBox1", 16, 94, 0, 0, ""},
    };
    for (const Place& p : places) {
        QWidget* w = p.dialog->findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top)) << p.name;
        if (p.width) {
            EXPECT_EQ(w->width(), p.width) << p.name;
        }
        if (p.height) {
            EXPECT_EQ(w->height(), p.height) << p.name;
        }
        // Reading the "text" property works for labels, buttons and edits alike. The list's empty
        // text entry skips this check.
        QVariant text = w->property("text");
        if (*p.text) {
            EXPECT_EQ(text.toString().toStdString(), p.text) << p.name;
        }
    }
    for (QDialog* d : {static_cast<QDialog*>(&create), static_cast<QDialog*>(&open)}) {
        EXPECT_EQ(d->findChild<QLabel*>("L_SW_Code")->text().toStdString(), "CFG5210");
        EXPECT_EQ(d->findChild<QWidget*>("P_Title")->height(), 69);
        QWidget* bottom = d->findChild<QWidget*>("P_Button");
        EXPECT_EQ(bottom->geometry(), QRect(0, d->height() - 40, d->width(), 40));
    }
    EXPECT_EQ(create.findChild<QWidget*>("E_New_Proj")->toolTip().toStdString(),
              "Insert here the name of new configuration");

    // The list grows with the window; the buttons keep their distance to the right edge.
    QWidget* list = open.findChild<QWidget*>("ListBox1");
    // Growing the window by 100 by 100 grows the list by the same amount and moves each button 100
    // to the right: 123 becomes 223 and 241 becomes 341. The size is restored and the dialog
    // hidden afterwards.
    QRect before = list->geometry();
    open.show();
    open.resize(477, 451);
    EXPECT_EQ(list->geometry(), before.adjusted(0, 0, 100, 100));
    EXPECT_EQ(open.findChild<QWidget*>("Btn_OK")->x(), 223);
    EXPECT_EQ(open.findChild<QWidget*>("Btn_Cancel")->x(), 341);
    open.resize(377, 351);
    open.hide();
}

}  // namespace

namespace {

// Return on a current list row opens Beta, and a double click on row 0 opens Alpha. Return on a
// focused Cancel changes nothing. The count of 3 confirms that the dialog was shown once per
// round.
TEST_F(Projects, ReturnOnAnEntryOrADoubleClickOpensItAndAFocusedButtonTakesReturn)
{
    Make({"Alpha", "Beta"});
    Start();
    modal.Drive = [](QDialog& d) {
        List(d)->setCurrentRow(1);
        List(d)->setFocus();
        QTest::keyClick(List(d), Qt::Key_Return);
    };
    Click("Btn_Open");
    EXPECT_EQ(Workspace().Active_Project_Name, "Beta");

    modal.Drive = [](QDialog& d) {
        QListWidget* list = List(d);
        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);  // a double click's first half
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    };
    Click("Btn_Open");
    EXPECT_EQ(Workspace().Active_Project_Name, "Alpha");

    // A focused Cancel takes Return like a click; nothing changes.
    modal.Drive = [](QDialog& d) {
        List(d)->setCurrentRow(1);
        auto* cancel = d.findChild<QPushButton*>("Btn_Cancel");
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QTest::qWait(200);  // the pressed look lasts a moment before the click
    };
    Click("Btn_Open");
    EXPECT_EQ(Workspace().Active_Project_Name, "Alpha");
    EXPECT_EQ(modal.shown.size(), 3u);
}

// The about box opens from Btn_Info. Return on its focused OK must hide it with an Accepted result
// within 2000 ms.
TEST_F(Projects, AFocusedOKInTheAboutBoxTakesReturn)
{
    Start();
    bool closed_by_return = false;
    modal.Drive = [&](QDialog& d) {
        auto* ok = d.findChild<QPushButton*>("Btn_OK");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Return);
        QTest::qWaitFor([&] { return !d.isVisible(); }, 2000);
        closed_by_return = !d.isVisible() && d.result() == QDialog::Accepted;
    };
    Click("Btn_Info");
    EXPECT_TRUE(closed_by_return);
}

}  // namespace

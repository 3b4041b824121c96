/*
 * Opens the about dialog from the started screens and checks its title, fixed size, label texts
 * and logo image. The dialog is then run modally with Drive pressing its OK button, which must
 * accept it and hide it.
 */
#include "AppFixture.h"

#include "app/TFAbout.h"

namespace {

TEST_F(App_Folder, AboutBoxShowsTheFixedLines)
{
    Start();
    TFAbout& about = *screens->FAbout;
    EXPECT_EQ(about.windowTitle().toStdString(), "About...");
    EXPECT_EQ(about.size(), QSize(425, 148));
    std::vector<std::string> texts;
    for (QLabel* label : about.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    for (const char* expected : {"Software Quorvex ", "DMX / MQTT - Converter", "Software Code : ",
                                 "CFG5210", "Version :", "1.000", "Document Code :", "DOC5210"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
    QLabel* logo = about.findChild<QLabel*>("Image1");
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());

    modal.Drive = [](QDialog& d) {
        QTest::mouseClick(d.findChild<QPushButton*>("Btn_OK"), Qt::LeftButton);
    };
    EXPECT_EQ(about.Show_Modal(), QDialog::Accepted);
    EXPECT_FALSE(about.isVisible());
}

}  // namespace

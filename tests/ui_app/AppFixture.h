#pragma once
// Starts the configurator's screens in a temporary application folder, records the messages they
// show and works their dialogs through the modal runner instead of a nested event loop.
#include "app/QtScreens.h"
#include "app/TFQuorvexoFirmWare.h"
#include "common/QtModal.h"
#include "common/XmlDocument.h"

#include "MessageRecorder.h"
#include "TempDir.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Every dialog shown modally is made visible, handed to `Drive` (a user at work), and cancelled
// when the user left it open; its result is what the screen sees.
struct Modal_Driver {
    std::vector<std::string> shown;  // object names of the dialogs, in order
    std::function<void(QDialog&)> Drive;

    Modal_Driver()
    {
        Set_Modal_Runner([this](QDialog& dialog) {
            shown.push_back(dialog.objectName().toStdString());
            dialog.show();
            if (Drive) Drive(dialog);
            if (dialog.isVisible()) dialog.reject();
            return dialog.result();
        });
    }
    ~Modal_Driver() { Set_Modal_Runner({}); }
};

struct App_Folder : ::testing::Test {
    TempDir dir;
    MessageRecorder messages;
    Modal_Driver modal;
    std::unique_ptr<QtScreens> screens;

    void Start()
    {
        screens = std::make_unique<QtScreens>(dir.path);
        Main().show();
    }
    TFQuorvexoFirmWare& Main() { return *screens->FQuorvexoFirmWare; }
    template <class T>
    T* Find(const char* name)
    {
        T* widget = Main().findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(const char* name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    std::string Label(const char* name) { return Find<QLabel>(name)->text().toStdString(); }
    // The two lines of the active-configuration box.
    std::string Box() { return Label("L_Name_Conf") + "|" + Label("L_Name_Conf_L2"); }

    void Write_Settings(const std::string& project, const std::string& internet = "0",
                        const std::string& update = "0")
    {
        dir.Write("Quorvex.xml",
                  "<Conf_Settings><lastproj><projectname>" + project +
                      "</projectname></lastproj><lastipadd><ipaddress>10.0.0.7</ipaddress>"
                      "</lastipadd><lastlang><language>English</language></lastlang>"
                      "<lastinternet><enable_internet>" + internet +
                      "</enable_internet><enable_update>" + update +
                      "</enable_update></lastinternet></Conf_Settings>");
    }
    // One value of the settings file as it is on disk.
    std::string Stored(const char* group, const char* name)
    {
        XmlDocument doc;
        doc.Load_File(dir.File("Quorvex.xml"));
        return doc.Root().child(group).child_value(name);
    }
};

inline const std::string No_Project_Box =
    "None Configuration Opened |Use Step1 to open or create new configuration";
inline const std::string Project_Box = "Opened Configuration of the Converter : |";

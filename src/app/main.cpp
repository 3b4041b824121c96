// cfg5210: the configurator. Creates every screen once, shows the main screen and runs until it
// closes.
#include "app/QtCloseOnSignal.h"
#include "app/QtScreens.h"
#include "app/TFQuorvexoFirmWare.h"
#include "common/ApplicationFolder.h"
#include "common/ProductIdentity.h"
#include "common/ProgramStarter.h"
#include "common/QtMessageBoxes.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(SW_Code);
    QApplication::setDesktopFileName(Desktop_Id);
    QtMessageBoxes message_boxes;
    // Routes the program's messages to Qt message boxes. They are detached again before
    // message_boxes goes out of scope.
    Set_App_Messages(&message_boxes);
    Catch_Termination_Signals();
    int result = 0;
    {
        // The inner block ends the screens' lifetime after the event loop returns, before messages
        // are detached and abandoned programs are reaped.
        QtScreens screens(Executable_Dir());
        Close_On_Termination_Signals(*screens.FQuorvexoFirmWare);
        screens.FQuorvexoFirmWare->show();
        result = app.exec();
    }
    Set_App_Messages(nullptr);
    Reap_Abandoned_Programs();
    return result;
}

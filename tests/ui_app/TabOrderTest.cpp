// Tab walks every screen the way it looks: top to bottom, left to right within a row.
#include "app/TFAbout.h"
#include "app/TFNew_Project.h"
#include "app/TFOpenConf.h"
#include "app/TFSoftOptions.h"
#include "dmx/TFDMXDefVal.h"
#include "topics/TFMQTT_Set_Topic.h"
#include "topics/TFTopicTemplate.h"
#include "update/TFBoot.h"

#include "AppFixture.h"
#include "TabOrder.h"

// Each window is shown before its Tab stops are collected and hidden afterwards, so its stops are
// checked alone; SCOPED_TRACE names the window in any failure.
TEST_F(App_Folder, TabFollowsEveryScreen)
{
    Start();
    // &* takes the address of whatever object each screens member refers to.
    const std::vector<std::pair<const char*, QWidget*>> windows = {
        {"main screen", &Main()},
        {"About box", &*screens->FAbout},
        {"new project", &*screens->FNew_Project},
        {"open project", &*screens->FOpenConf},
        {"options", &*screens->FSoftOptions},
        {"topic editor", &*screens->FMQTT_Set_Topic},
        {"template dialog", &*screens->FTopicTemplate},
        {"DMX editor", &*screens->FDMXDefVal},
        {"update dialog", &*screens->FBoot},
    };
    for (auto [what, window] : windows) {
        SCOPED_TRACE(what);
        window->show();
        Expect_Screen_Order(Tab_Stops(*window));
        window->hide();
    }
}

/*
 * Runs the broker test on a project's settings, printing each stage it reaches as a line on
 * standard output. It returns 0 when the broker accepted and 1 otherwise.
 */
#include "cli/BrokerTestCommand.h"

#include "broker/BrokerTest.h"
#include "broker/BrokerTestText.h"
#include "cli/CliOutput.h"
#include "common/Messages.h"

#include <cstdio>

int Run_Broker_Test(const std::string& dir)
{
    if (!Is_Project_Folder(dir)) return 1;
    const Broker_Settings settings = Read_Broker_Settings(dir + "/ParGen.xml");
    Broker_Test_Options options;
    options.on_stage = [](Broker_Stage stage) {
        std::printf("%s\n", Stage_Text(stage).c_str());
        std::fflush(stdout);  // a script watching the output sees each stage as it comes
    };
    const Broker_Test_Result result = Test_Broker(settings, options);
    // A refusal or failure goes out as an error. Acceptance goes out as information, followed by a
    // warning when the broker's certificate went unchecked.
    if (!result.Accepted()) {
        App_Messages().Error(Cause_Text(result));
        return 1;
    }
    App_Messages().Information(Cause_Text(result));
    if (!result.server_verified) App_Messages().Warning(Not_Verified_Text());
    return 0;
}

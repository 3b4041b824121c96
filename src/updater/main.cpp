// A stand-in for the maker's updater program, for machines where it is not installed: it reads
// the job the configurator wrote into the workspace, checks it and shows what would be sent. It sends
// nothing. The exit code tells a script whether the job is sound (0) or not (1).
#include "common/WorkspaceLayout.h"
#include "update/UpdateJob.h"
#include "update/UpdateJobCheck.h"
#include "updater/ReportText.h"
#include "updater/WindowChoice.h"

#ifdef CFG_UPDATER_WINDOW
#include "updater/QtReportWindow.h"
#endif

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const bool print_only = argc > 1 && std::string(argv[1]) == "--check";
    // The same rule as the configurator's, so the job is found however the program is started.
    const std::string job_path = Update_Job_Path(Workspace_Layout::Of_This_Program().Work_Dir());
    const Update_Job_Report report = Check_Update_Job(job_path);
    const int exit_code = report.Sound() ? 0 : 1;
#ifdef CFG_UPDATER_WINDOW
    if (!print_only && Window_Can_Be_Seen()) {
        Show_Report_Window(argc, argv, job_path, report);
        return exit_code;
    }
#else
    (void)print_only;
#endif
    std::cout << Report_Text(job_path, report);
    return exit_code;
}

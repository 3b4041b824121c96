/*
 * Runs the update step without the screens. Parse turns the arguments into a Request. Run_Update
 * then goes through the steps in a fixed order: check the project folder, set up the workspace,
 * compile the banks, ping the device, write the update job and start the updater. It stops with
 * status 1 at the first step that fails, so the job is written only after the device has answered.
 * Arguments it cannot use give status 2.
 */
#include "cli/UpdateCommand.h"

#include "cli/CliOutput.h"
#include "cli/PingCommand.h"
#include "common/FileError.h"
#include "common/ProgramStarter.h"
#include "common/ProjectWorkspace.h"
#include "image/ImageCompiler.h"
#include "texts/TextCatalogue.h"
#include "update/UpdateJob.h"

#include <cstdio>
#include <optional>

namespace {

// The position in this array is the option number given to the job, so "all" must stay first to
// match Request's default of 0.
const char* Options[] = {"all", "firmware", "configuration"};  // the update option's index

struct Request {
    std::string dir, device;
    // An index into Options; 0 ("all") unless --option names another.
    int option = 0;
    // Cleared only by --no-read-back.
    bool read_back = true;
};

std::optional<int> Option_Index(const std::string& word)
{
    // 3 is the number of entries in Options.
    for (int i = 0; i < 3; ++i)
        if (word == Options[i]) return i;
    return std::nullopt;
}

std::optional<Request> Parse(const std::vector<std::string>& args)
{
    Request r;
    r.dir = args[0];
    for (size_t i = 1; i < args.size(); ++i) {
        // A flag that needs a value but is the last argument falls to the final else, so
        // "--device" with nothing after it gives nullopt.
        const bool has_value = i + 1 < args.size();
        if (args[i] == "--device" && has_value) {
            // A repeated --device replaces the earlier one.
            r.device = args[++i];
        } else if (args[i] == "--option" && has_value) {
            std::optional<int> option = Option_Index(args[++i]);
            if (!option) return std::nullopt;
            r.option = *option;
        } else if (args[i] == "--no-read-back") {
            r.read_back = false;
        } else {
            return std::nullopt;
        }
    }
    // --device is the only option that must be given.
    if (r.device.empty()) return std::nullopt;
    return r;
}

bool Compile(const std::string& dir)
{
    Print_Text(4873, {dir});
    try {
        // The banks are built and saved before any contact with the device; any std::exception
        // from either is printed and ends the update.
        Save_Banks(dir, Build_Banks(dir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    return true;
}

bool Write_Job(const Request& r, const ProjectWorkspace& ws)
{
    const std::string path = Update_Job_Path(ws.Work_Dir);
    Print_Text(4874, {path});
    try {
        // The job takes the device, the option index, the read-back switch, the master folder and
        // the project folder, and is written into the workspace.
        Compile_XML_Parameter_New_Boot({r.device, r.option, r.read_back, ws.Master_Dir, r.dir},
                                       ws.Work_Dir);
    } catch (const FileError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    return true;
}

// The updater works in the workspace, where the job is, as the configurator starts it.
int Run_Updater(const ProjectWorkspace& ws)
{
    const std::string updater = Updater_Path(ws.Exe_Dir);
    Print_Text(4875, {updater});
    // The updater starts in the workspace folder, where the job was just written.
    const Program_Result result = Start_Program(updater, "", false, Program_Wait_Limit, ws.Work_Dir);
    if (!result.started) {
        std::fprintf(stderr, "%s\n", Updater_Not_Started_Message(ws.Exe_Dir).c_str());
        return 1;
    }
    if (!result.ended) {
        // The limit is printed as count() divided by 1000, so a count of 120000 prints 120.
        Print_Error_Text(4876, {std::to_string(Program_Wait_Limit.count() / 1000)});
        return 1;
    }
    Print_Text(4877, {std::to_string(result.exit_code)});
    // The updater's own exit code is printed first, then folded into 0 or 1.
    return result.exit_code == 0 ? 0 : 1;
}

}  // namespace

int Run_Update(const std::vector<std::string>& args)
{
    const std::optional<Request> request = Parse(args);
    if (!request) return 2;
    if (!Is_Project_Folder(request->dir)) return 1;
    ProjectWorkspace& ws = Workspace();
    // A workspace problem is only reported; the update still goes on.
    if (std::optional<std::string> trouble = ws.Init(Workspace_Layout::Of_This_Program()))
        std::fprintf(stderr, "%s %s\n", Text(4960).c_str(), trouble->c_str());
    if (!Compile(request->dir)) return 1;
    Print_Text(4878, {request->device});
    if (Run_Ping(request->device) != 0) return 1;
    if (!Write_Job(*request, ws)) return 1;
    return Run_Updater(ws);
}

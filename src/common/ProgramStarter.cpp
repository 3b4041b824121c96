#include "common/ProgramStarter.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

// Children that outlived the wait. Only these pids are ever waited for, so children that other
// code starts are left to their owners.
std::vector<pid_t> abandoned;

// True once the child has ended (and is reaped) or cannot be waited for any more; `exit_code`
// then holds its exit status, or -1 when it did not exit by itself.
bool Has_Ended(pid_t pid, int& exit_code)
{
    for (;;) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
        if (r == 0) return false;
        if (errno != EINTR) return true;  // ECHILD: someone else reaped it; nothing to wait for
    }
}

bool Has_Ended(pid_t pid)
{
    int exit_code = 0;
    return Has_Ended(pid, exit_code);
}

pid_t Spawn(const std::string& path, const std::vector<std::string>& args,
            const std::string& working_dir)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!working_dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, working_dir.c_str());
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// Reaps the abandoned children when the process ends normally.
struct Reap_At_Exit {
    ~Reap_At_Exit() { Reap_Abandoned_Programs(); }
} reap_at_exit;

}  // namespace

std::vector<std::string> Split_Parameters(const std::string& Parameter)
{
    std::vector<std::string> args;
    std::string current;
    bool in_argument = false;
    bool quoted = false;
    for (char c : Parameter) {
        if (c == '"') {
            quoted = !quoted;
            in_argument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (in_argument) args.push_back(current);
            current.clear();
            in_argument = false;
        } else {
            current += c;
            in_argument = true;
        }
    }
    if (in_argument) args.push_back(current);
    return args;
}

Program_Result Start_Program(const std::string& NomeSW, const std::string& Parameter,
                             bool /*tipo*/, std::chrono::milliseconds limit,
                             const std::string& working_dir)
{
    Reap_Abandoned_Programs();
    Program_Result result;
    pid_t pid = Spawn(NomeSW, Split_Parameters(Parameter), working_dir);
    if (pid <= 0) return result;
    result.started = true;
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (Has_Ended(pid, result.exit_code)) {
            result.ended = true;
            std::this_thread::sleep_for(Program_Poll_Interval);
            return result;
        }
        if (std::chrono::steady_clock::now() - start >= limit) {
            abandoned.push_back(pid);
            return result;
        }
        std::this_thread::sleep_for(Program_Poll_Interval);
    }
}

void Reap_Abandoned_Programs()
{
    std::erase_if(abandoned, [](pid_t pid) { return Has_Ended(pid); });
}

int Abandoned_Program_Count() { return static_cast<int>(abandoned.size()); }

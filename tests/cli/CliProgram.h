#pragma once
// Runs the built cfg5210-cli the way a commissioning script would.
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

struct Run_Result {
    int status;
    std::string out, err;
};

inline Run_Result Run_Program(const std::string& program, const std::string& args)
{
    TempDir scratch;
    const std::string command = "'" + program + "' " + args + " >'" + scratch.File("out") +
                                "' 2>'" + scratch.File("err") + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch.Read("out"), scratch.Read("err")};
}

inline const std::string Cli = std::string(TEST_BIN_DIR) + "/cfg5210-cli";

// An application folder of its own, so the language the test gives does not depend on what the
// build folder holds.
// A settings file that names `language` as the configurator's.
inline std::string Settings_Naming(const std::string& language)
{
    return "<Conf_Settings><lastlang><language>" + language +
           "</language></lastlang></Conf_Settings>";
}

struct App_Folder : TempDir {
    std::string cli = File("cfg5210-cli");
    App_Folder() { std::filesystem::copy_file(Cli, cli); }

    // Makes `language`, with `lng` as its language file, the configurator's language.
    void Use_Language(const std::string& language, const std::string& lng) const
    {
        Write("Quorvex.xml", Settings_Naming(language));
        Write("LANGUAGE/" + language + ".lng", lng);
    }
};

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

/*
 * Builds the project's banks and saves them, reporting any exception's text on standard error with
 * status 1.
 */
#include "cli/BuildCommand.h"

#include "cli/CliOutput.h"
#include "image/ImageCompiler.h"

#include <cstdio>
#include <exception>

int Run_Build(const std::string& dir)
{
    if (!Is_Project_Folder(dir)) return 1;
    try {
        Save_Banks(dir, Build_Banks(dir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // This is reached only after Save_Banks returned, so both paths named here were written.
    Print_Text(4872, {dir + "/bin/bank1.bin", dir + "/bin/bank2.bin"});
    return 0;
}

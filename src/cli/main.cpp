// cfg5210-cli: the configurator's command-line companion for scripted commissioning.
#include "app/ProductIdentity.h"
#include "cli/BuildCommand.h"
#include "cli/CheckCommand.h"
#include "cli/InspectCommand.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char* Usage =
    "Usage: cfg5210-cli COMMAND [DIR]\n"
    "\n"
    "Commands:\n"
    "  build DIR     compile the project folder DIR into DIR/bin/bank1.bin and DIR/bin/bank2.bin\n"
    "  check DIR     run the checks of the parameter, topic and DMX editors on DIR's files\n"
    "  inspect DIR   decode DIR/bin/bank1.bin and DIR/bin/bank2.bin as the device reads them\n"
    "  --help        show this text\n"
    "  --version     show the version\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 usage error.\n";

struct Command {
    const char* name;
    int (*run)(const std::string& dir);
};

// Commands join this table as they are built.
const Command Commands[] = {
    {"build", Run_Build},
    {"check", Run_Check},
    {"inspect", Run_Inspect},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc == 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("cfg5210-cli %s\n", SW_Version);
        return 0;
    }
    if (argc == 3) {
        for (const Command& c : Commands)
            if (c.name && !std::strcmp(argv[1], c.name)) return c.run(argv[2]);
    }
    std::fputs(Usage, stderr);
    return 2;
}

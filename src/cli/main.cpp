// cfg5210-cli: the configurator's command-line companion for scripted commissioning.
#include "cli/BrokerTestCommand.h"
#include "cli/BuildCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CliMessages.h"
#include "cli/ConfiguratorLanguage.h"
#include "cli/InspectCommand.h"
#include "cli/PingCommand.h"
#include "cli/TopicsCommand.h"
#include "cli/UpdateCommand.h"
#include "common/ProductIdentity.h"
#include "texts/TextCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Printed to stdout for --help, and to stderr with status 2 when the command line matches no
// command or a command rejects its options.
const char* Usage =
    "Usage: cfg5210-cli COMMAND DIR [FILE]\n"
    "       cfg5210-cli ping ADDRESS\n"
    "       cfg5210-cli update DIR --device ADDRESS [--option all|firmware|configuration]\n"
    "                              [--no-read-back]\n"
    "\n"
    "Commands:\n"
    "  broker-test DIR           connect to the MQTT broker named in DIR/ParGen.xml the way the\n"
    "                            device will, printing each stage reached and the broker's\n"
    "                            answer\n"
    "  build DIR                 compile the project folder DIR into DIR/bin/bank1.bin and\n"
    "                            DIR/bin/bank2.bin\n"
    "  check DIR                 run the checks of the parameter, topic and DMX editors on DIR's\n"
    "                            files\n"
    "  inspect DIR               decode DIR/bin/bank1.bin and DIR/bin/bank2.bin as the device\n"
    "                            reads them\n"
    "  ping ADDRESS              whether the device answers at ADDRESS (an IPv4 address or a\n"
    "                            host name), as the update step checks it\n"
    "  update DIR --device ADDRESS ...\n"
    "                            compile DIR, check that the device answers, write the update\n"
    "                            job and run the updater beside the programs, as step 5 does;\n"
    "                            --option picks what to update (all by default), --no-read-back\n"
    "                            skips reading the written memory back\n"
    "  topics export DIR [FILE]  write the shown topic table of DIR as CSV to FILE, or to the\n"
    "                            standard output\n"
    "  topics import DIR FILE    make the CSV in FILE the shown topic table of DIR, when the\n"
    "                            topic editor's checks pass\n"
    "  --help                    show this text\n"
    "  --version                 show the version\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 usage error.\n";

using Args = std::vector<std::string>;

struct Command {
    // Compared in order with the leading arguments; a two-word entry such as topics export matches
    // only when both words are given.
    std::vector<std::string_view> words;  // the command's name, a sub-command's in two words
    // Inclusive bounds; update takes 3 to 6: DIR --device ADDRESS at least, plus --option VALUE
    // and --no-read-back at most.
    size_t min_args, max_args;            // what follows the name
    int (*run)(const Args& args);
};

// Commands join this table as they are built.
const Command Commands[] = {
    {{"broker-test"}, 1, 1, [](const Args& a) { return Run_Broker_Test(a[0]); }},
    {{"build"}, 1, 1, [](const Args& a) { return Run_Build(a[0]); }},
    {{"check"}, 1, 1, [](const Args& a) { return Run_Check(a[0]); }},
    {{"inspect"}, 1, 1, [](const Args& a) { return Run_Inspect(a[0]); }},
    {{"ping"}, 1, 1, [](const Args& a) { return Run_Ping(a[0]); }},
    {{"update"}, 3, 6, Run_Update},
    {{"topics", "export"}, 1, 2,
     [](const Args& a) {
         // A second argument names the output file; without one, the export goes to standard
         // output.
         return Run_Topics_Export(a[0], a.size() > 1 ? std::optional(a[1]) : std::nullopt);
     }},
    {{"topics", "import"}, 2, 2, [](const Args& a) { return Run_Topics_Import(a[0], a[1]); }},
};

// The arguments after the command's name, when the command line is that command.
std::optional<Args> Arguments_Of(const Command& c, const Args& given)
{
    // The size test comes first, so the three-iterator std::equal never reads past the end of
    // `given`.
    if (given.size() < c.words.size() ||
        !std::equal(c.words.begin(), c.words.end(), given.begin()))
        return std::nullopt;
    // Drops the one or two name words; the cast gives the iterator offset a signed type.
    Args rest(given.begin() + static_cast<long>(c.words.size()), given.end());
    // For example, topics export DIR OUT leaves two arguments, within 1..2, while topics export
    // alone leaves none and matches nothing.
    if (rest.size() < c.min_args || rest.size() > c.max_args) return std::nullopt;
    return rest;
}

// A command ends in its message and status 1 whatever goes wrong inside it, out of memory
// included, never in an abort.
int Run_Command(const Command& c, const Args& args)
{
    try {
        // Every command speaks the configurator's language, its errors from the files included.
        Load_Configurator_Language();
        // The command's own status passes through unchanged, 2 included, so main can still print
        // the usage.
        return c.run(args);
    } catch (const std::bad_alloc&) {
        // Out of memory is reported with the catalogue's text rather than what().
        std::fprintf(stderr, "cfg5210-cli: %s\n", Text(4886).c_str());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cfg5210-cli: %s\n", e.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Help and version count only when they are the sole argument, and they are handled before any
    // messages are set up or a language is loaded; -h is accepted too, though the usage names only
    // --help.
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::fputs(Usage, stdout);
        return 0;
    }
    if (argc == 2 && !std::strcmp(argv[1], "--version")) {
        std::printf("cfg5210-cli %s\n", SW_Version);
        return 0;
    }
    // Static, so the object lasts for the rest of the program once its address is handed to
    // Set_App_Messages.
    static Cli_Messages messages;
    Set_App_Messages(&messages);
    // argv[0], the program's own name, is left out.
    const Args given(argv + 1, argv + argc);
    // The first entry whose words and argument count both fit runs, and no later entry is tried.
    for (const Command& c : Commands)
        if (std::optional<Args> args = Arguments_Of(c, given)) {
            const int status = Run_Command(c, *args);
            // A command that could not use its options says so the way a wrong count does.
            if (status == 2) std::fputs(Usage, stderr);
            return status;
        }
    // No entry fit: either the name is unknown or the number of arguments is wrong for it.
    std::fputs(Usage, stderr);
    return 2;
}

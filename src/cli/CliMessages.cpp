#include "cli/CliMessages.h"

#include <cstdio>

void Cli_Messages::Error(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

void Cli_Messages::Warning(const std::string& text)
{
    std::fprintf(stderr, "warning: %s\n", text.c_str());
}

void Cli_Messages::Information(const std::string& text) { std::printf("%s\n", text.c_str()); }

// Nobody is there to answer: the question is shown and answered No, which stops the command.
bool Cli_Messages::Confirm(const std::string& text)
{
    std::fprintf(stderr, "%s No\n", text.c_str());
    return false;
}

#include "cli/CliMessages.h"

#include <cstdio>

void Cli_Messages::Error(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

void Cli_Messages::Warning(const std::string& text)
{
    std::fprintf(stderr, "warning: %s\n", text.c_str());
}

bool Cli_Messages::Confirm(const std::string&) { return false; }

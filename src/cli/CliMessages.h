#pragma once
// The messages of the editors' rules in a program without screens: errors as they are and
// warnings as "warning: ..." lines, both on standard error; questions are answered No, since a
// script cannot answer them.
#include "common/Messages.h"

class Cli_Messages : public Messages {
public:
    void Error(const std::string& text) override;
    void Warning(const std::string& text) override;
    void Information(const std::string& text) override;
    bool Confirm(const std::string& text) override;
};

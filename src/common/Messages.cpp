#include "common/Messages.h"

#include <cstdio>

namespace {

// Used until a screen installs its own: a program without screens still shows its messages.
class Stderr_Messages : public Messages {
public:
    void Error(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void Warning(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    void Information(const std::string& text) override { std::printf("%s\n", text.c_str()); }
    bool Confirm(const std::string&) override { return false; }
};

Stderr_Messages fallback;
Messages* current = &fallback;

}  // namespace

Messages& App_Messages() { return *current; }

void Set_App_Messages(Messages* messages) { current = messages ? messages : &fallback; }

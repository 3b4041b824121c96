#pragma once
// The message boxes every screen shows go through this interface, so tests can answer and record
// them instead of meeting a modal box.
#include <string>

class Messages {
public:
    virtual ~Messages() = default;
    virtual void Error(const std::string& text) = 0;
    virtual void Warning(const std::string& text) = 0;
    // News that asks nothing and warns of nothing, such as a test that went well.
    virtual void Information(const std::string& text) = 0;
    // A question with Yes and No; true only for Yes.
    virtual bool Confirm(const std::string& text) = 0;
};

// The process-wide message sink; screens install the message-box implementation at start-up,
// tests a recorder.
Messages& App_Messages();
void Set_App_Messages(Messages* messages);

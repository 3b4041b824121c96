#pragma once
#include "common/Messages.h"

class QWidget;

// Shows the messages in modal message boxes over the active window.
class QtMessageBoxes : public Messages {
public:
    void Error(const std::string& text) override;
    void Warning(const std::string& text) override;
    void Information(const std::string& text) override;
    bool Confirm(const std::string& text) override;
};

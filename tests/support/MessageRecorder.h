#pragma once
// Records every message a screen or routine shows and answers questions from a queue.
#include "common/Messages.h"

#include <deque>
#include <string>
#include <vector>

struct MessageRecorder : Messages {
    struct Entry {
        std::string kind;  // "error", "warning", "information" or "confirm"
        std::string text;
    };
    std::vector<Entry> shown;
    std::deque<bool> answers;  // for Confirm, front first; No when empty

    MessageRecorder() { Set_App_Messages(this); }
    ~MessageRecorder() override { Set_App_Messages(nullptr); }

    void Error(const std::string& t) override { shown.push_back({"error", t}); }
    void Warning(const std::string& t) override { shown.push_back({"warning", t}); }
    void Information(const std::string& t) override { shown.push_back({"information", t}); }
    bool Confirm(const std::string& t) override
    {
        shown.push_back({"confirm", t});
        if (answers.empty()) return false;
        bool a = answers.front();
        answers.pop_front();
        return a;
    }
    std::string Last() const { return shown.empty() ? std::string() : shown.back().text; }
};

#pragma once
// Sets an environment variable for one test and puts the old value back, or removes it when
// there was none.
#include <cstdlib>
#include <optional>
#include <string>

struct Scoped_Env {
    std::string name;
    std::optional<std::string> saved;
    Scoped_Env(const char* variable, const std::string& value) : name(variable)
    {
        if (const char* old = std::getenv(variable)) saved = old;
        ::setenv(variable, value.c_str(), 1);
    }
    ~Scoped_Env()
    {
        if (saved)
            ::setenv(name.c_str(), saved->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    Scoped_Env(const Scoped_Env&) = delete;
    Scoped_Env& operator=(const Scoped_Env&) = delete;
};

#pragma once
#include <string>

// cfg5210-cli build DIR: compiles the project folder and writes both bank files.
int Run_Build(const std::string& dir);

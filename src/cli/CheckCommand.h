#pragma once
#include <string>

// cfg5210-cli check DIR: one line per editor whose confirmation checks fail on DIR's files.
int Run_Check(const std::string& dir);

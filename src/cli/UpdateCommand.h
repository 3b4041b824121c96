#pragma once
#include <string>
#include <vector>

// cfg5210-cli update DIR --device ADDRESS [--option all|firmware|configuration] [--no-read-back]:
// the update step without the screens. Returns 2 for arguments it cannot use.
int Run_Update(const std::vector<std::string>& args);

#pragma once
// Where the running program lies: its folder holds the other programs and the shipped files.
#include <string>

// The folder of the running executable, without a trailing separator. Links are followed, so a
// program started through a link elsewhere (on the PATH) still finds the files beside it.
std::string Executable_Dir();

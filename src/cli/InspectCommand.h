#pragma once
#include <string>

// cfg5210-cli inspect DIR: decodes DIR/bin/bank1.bin and bank2.bin as the device reads them.
int Run_Inspect(const std::string& dir);

#pragma once
#include <string>

// cfg5210-cli ping ADDRESS: whether the device answers at ADDRESS, checked as the update step
// checks it before a transfer.
int Run_Ping(const std::string& address);

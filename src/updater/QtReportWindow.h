#pragma once
// The stand-in's report as a window that stays until it is closed.
#include "update/UpdateJobCheck.h"

#include <string>

void Show_Report_Window(int& argc, char** argv, const std::string& job_path,
                        const Update_Job_Report& report);

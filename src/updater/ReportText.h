#pragma once
// The stand-in's report in words, shared by its window and its printed form.
#include "update/UpdateJobCheck.h"

#include <string>

inline constexpr const char* Stand_In_Title = "Ethernet_Update (stand-in)";

// Why nothing reached the device, and which program would have sent it.
std::string Stand_In_Note();

std::string Size_Text(const Checked_Operation& op);
std::string Verdict_Text(const Update_Job_Report& report);

// The whole report as lines of plain text, ending with the note.
std::string Report_Text(const std::string& job_path, const Update_Job_Report& report);

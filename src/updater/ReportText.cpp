/*
 * Turns a checked update job report into plain words: a size or "not found" for each file, a
 * one-line verdict taken from Sound(), and the full multi-line report, which ends with the note
 * that nothing is transferred.
 */
#include "updater/ReportText.h"

std::string Stand_In_Note()
{
    return "This stand-in transfers nothing to the device. The maker's updater program, installed "
           "in its place as \"Ethernet_Update\" in the application folder, does the transfer.";
}

std::string Size_Text(const Checked_Operation& op)
{
    // A missing file reads "not found" rather than "0 bytes", so an empty file and an absent one
    // can be told apart.
    return op.exists ? std::to_string(op.size) + " bytes" : "not found";
}

std::string Verdict_Text(const Update_Job_Report& report)
{
    return report.Sound() ? "The job is sound." : "The job has problems.";
}

std::string Report_Text(const std::string& job_path, const Update_Job_Report& report)
{
    std::string out = std::string(Stand_In_Title) + "\n";
    out += "Job file: " + job_path + "\n";
    out += "Device address: " + report.device_address + "\n";
    for (size_t i = 0; i < report.operations.size(); ++i) {
        const Checked_Operation& op = report.operations[i];
        out += "Operation " + std::to_string(i + 1) + ": " + op.file + "\n";
        out += "  Size: " + Size_Text(op) + "\n";
        out += "  Start address: " + op.start_address + "\n";
        for (const std::string& p : op.problems) out += "  Problem: " + p + "\n";
    }
    for (const std::string& p : report.problems) out += "Problem: " + p + "\n";
    // A blank line separates the verdict from the note.
    return out + Verdict_Text(report) + "\n\n" + Stand_In_Note() + "\n";
}

#pragma once
// Reads an update job file back and judges whether the updater could carry it out: the elements
// it looks up are there and every file it would send exists and fits its place in the device.
#include <cstdint>
#include <string>
#include <vector>

struct Checked_Operation {
    std::string file;
    bool exists = false;
    std::uintmax_t size = 0;
    std::string start_address;
    std::vector<std::string> problems;  // empty when the transfer is sound
};

struct Update_Job_Report {
    std::string device_address;
    std::vector<Checked_Operation> operations;
    std::vector<std::string> problems;  // of the job as a whole

    bool Sound() const;
};

Update_Job_Report Check_Update_Job(const std::string& job_path);

// The job checker on a really compiled project, then on each way a job or its files can be
// unfit for the updater.
#include "update/UpdateJobCheck.h"

#include "BuiltUpdateJob.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// One line per problem, prefixed "job: " or "operation N: " with N counted from 1 in the report's
// order, so a test can find where a problem lies and count problems by counting newlines.
std::string All_Problems(const Update_Job_Report& r)
{
    std::string out;
    for (const std::string& p : r.problems) out += "job: " + p + "\n";
    for (size_t i = 0; i < r.operations.size(); ++i)
        for (const std::string& p : r.operations[i].problems)
            out += "operation " + std::to_string(i + 1) + ": " + p + "\n";
    return out;
}

// XORs bit 0 of the byte at offset in place; opening for reading and writing without truncation
// keeps the rest of the file and its size.
void Flip_Byte(const std::string& file, size_t offset)
{
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(static_cast<std::streamoff>(offset));
    char c = static_cast<char>(f.get());
    // Reading moved the position on by one, so the write position is set back to the same offset.
    f.seekp(static_cast<std::streamoff>(offset));
    f.put(static_cast<char>(c ^ 0x01));
}

TEST(UpdateJobCheck, CompiledProjectPassesForEveryOption)
{
    Built_Update_Job app;
    const std::string bank1 = app.project + "/bin/bank1.bin", bank2 = app.project + "/bin/bank2.bin";
    const std::string firmware = app.master + "/Sim5210.sim";
    // Option 0 sends the firmware, bank 1 and bank 2 in that order, option 1 the firmware only and
    // option 2 both banks; each pair is the file and the start address the check must report for
    // it.
    const std::pair<int, std::vector<std::pair<std::string, std::string>>> options[] = {
        {0, {{firmware, "0x8000"}, {bank1, "0x07000"}, {bank2, "0x80000"}}},
        {1, {{firmware, "0x8000"}}},
        {2, {{bank1, "0x07000"}, {bank2, "0x80000"}}}};
    for (const auto& [option, transfers] : options) {
        SCOPED_TRACE(option);
        // Each option rewrites the one job file in the same folder before it is checked.
        app.Write_Job(option);
        Update_Job_Report r = Check_Update_Job(app.job_file);
        EXPECT_TRUE(r.Sound()) << All_Problems(r);
        EXPECT_EQ(r.device_address, "192.168.2.205");
        ASSERT_EQ(r.operations.size(), transfers.size());
        for (size_t i = 0; i < transfers.size(); ++i) {
            EXPECT_EQ(r.operations[i].file, transfers[i].first);
            EXPECT_EQ(r.operations[i].start_address, transfers[i].second);
            EXPECT_TRUE(r.operations[i].exists);
            // The reported size must be the file's real size on disk.
            EXPECT_EQ(r.operations[i].size, fs::file_size(transfers[i].first));
        }
    }
    // Bank 1 is 2048 bytes, the length the damages below stretch to 2049 and cut to 2044.
    EXPECT_EQ(fs::file_size(bank1), 2048u);
}

// Bank 2 may fill its whole half megabyte, but not one byte more.
TEST(UpdateJobCheck, Bank2AtItsLimitIsSound)
{
    Built_Update_Job app;
    app.Write_Job(2);
    fs::resize_file(app.project + "/bin/bank2.bin", 524288);
    Update_Job_Report r = Check_Update_Job(app.job_file);
    EXPECT_TRUE(r.Sound()) << All_Problems(r);
    // Under option 2 bank 2 is the second operation, index 1.
    EXPECT_EQ(r.operations.at(1).size, 524288u);
}

struct Damage {
    const char* what;
    std::function<void(const Built_Update_Job&)> apply;
    int operation;  // the operation that has the problem (1 to 3), or 0 for the job itself
    const char* problem;
};

// Each entry damages a freshly written option-0 job, whose operations are 1 firmware, 2 bank 1 and
// 3 bank 2. Offset 2047 is the last byte of bank 1, and both flips must be caught by the checksum.
// Write_Job(5) writes a job with no operation, and XPath counts from 1, so Operation[2] is bank 1.
const Damage Damages[] = {
    {"missing bank 2", [](auto& a) { fs::remove(a.project + "/bin/bank2.bin"); }, 3, "does not exist"},
    {"missing firmware", [](auto& a) { fs::remove(a.master + "/Sim5210.sim"); }, 1, "does not exist"},
    {"bank 1 one byte long", [](auto& a) { fs::resize_file(a.project + "/bin/bank1.bin", 2049); }, 2,
     "2049 bytes instead of 2048"},
    {"bank 1 short", [](auto& a) { fs::resize_file(a.project + "/bin/bank1.bin", 2044); }, 2,
     "2044 bytes instead of 2048"},
    {"checksum's high byte", [](auto& a) { Flip_Byte(a.project + "/bin/bank1.bin", 2047); }, 2, "checksum"},
    {"a parameter byte", [](auto& a) { Flip_Byte(a.project + "/bin/bank1.bin", 41); }, 2, "checksum"},
    {"bank 2 too big", [](auto& a) { fs::resize_file(a.project + "/bin/bank2.bin", 524289); }, 3,
     "524289 bytes"},
    {"not well-formed", [](auto& a) { a.Write("Ethernet_Update.xml", "<Ethernet_Update><Operations>"); },
     0, "not valid XML"},
    {"no job file", [](auto& a) { fs::remove(a.job_file); }, 0, "Cannot read"},
    {"other root", [](auto& a) { a.Write("Ethernet_Update.xml", "<Update/>"); }, 0, "Ethernet_Update"},
    {"no Operations", [](auto& a) { a.Remove_From_Job("Operations"); }, 0, "Operations is missing"},
    {"no device address", [](auto& a) { a.Remove_From_Job("IP_Address_Dev"); }, 0,
     "IP_Address_Dev is missing"},
    {"no operation", [](auto& a) { a.Write_Job(5); }, 0, "0 Operation elements"},
    {"no file name", [](auto& a) { a.Remove_From_Job("Operations/Operation[2]/Ope_FileName"); }, 2,
     "Ope_FileName is missing"},
    {"no start address", [](auto& a) { a.Remove_From_Job("Operations/Operation[3]/Ope_Start_Address"); },
     3, "Ope_Start_Address is missing"},
};

TEST(UpdateJobCheck, EachDamageIsReportedWhereItIs)
{
    for (const Damage& d : Damages) {
        SCOPED_TRACE(d.what);
        // A new folder for each damage, so no damage carries into the next case.
        Built_Update_Job app;
        app.Write_Job(0);
        d.apply(app);
        Update_Job_Report r = Check_Update_Job(app.job_file);
        EXPECT_FALSE(r.Sound());
        const std::string all = All_Problems(r);
        // The problem text is searched for after the prefix; with only one problem line allowed,
        // that places it on the prefix's line.
        const std::string where = d.operation == 0 ? "job: " : "operation " + std::to_string(d.operation) + ": ";
        size_t at = all.find(where);
        ASSERT_NE(at, std::string::npos) << all;
        EXPECT_NE(all.find(d.problem, at), std::string::npos) << all;
        // The first and last newline at the same place means the report holds exactly one line.
        EXPECT_EQ(all.find('\n'), all.rfind('\n')) << "more than the one problem:\n" << all;
        // Even a damaged job must report each operation's existence as the file system sees it.
        for (const Checked_Operation& op : r.operations) EXPECT_EQ(op.exists, fs::exists(op.file)) << op.file;
    }
}

}  // namespace

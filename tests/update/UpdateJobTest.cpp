// The update job file, compared element by element with the values the updater expects.
#include "update/UpdateJob.h"

#include "common/FileError.h"
#include "common/XmlDocument.h"

#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// An expected element: a leaf when children is empty, and then text is its whole content;
// otherwise text is not compared.
struct Element {
    std::string name;
    std::string text;
    std::vector<Element> children;
};

// The values of one operation for the firmware, bank 1 and bank 2. {M} is the master folder,
// {P} the project folder, {R} the read-back flag and {A} the firmware's return to the
// application, which depends on the option.
struct Operation_Row {
    const char* name;
    // Indexed by Firmware, Bank1 and Bank2.
    const char* values[3];
};
// Row order is element order, since Expect_Same compares children position by position. {A}
// becomes 1 only under option 1, where the firmware is sent alone, while bank 2 always ends with
// 1.
const Operation_Row Operation_Rows[] = {
    {"Ope_Protection_Enabled", {"", "", ""}},
    {"Ope_GoToBoot_Before", {"0", "0", "0"}},
    {"Ope_GoToApp_Before", {"0", "0", "0"}},
    {"Ope_IP_Address", {"", "", ""}},
    {"Ope_Port", {"2008", "2008", "2008"}},
    {"Ope_Port_Sec", {"2007", "2007", "2007"}},
    {"Ope_Erase_Memory", {"0", "0", "0"}},
    {"Ope_FileName", {"{M}/Sim5210.sim", "{P}/bin/bank1.bin", "{P}/bin/bank2.bin"}},
    {"Ope_Start_Address", {"0x8000", "0x07000", "0x80000"}},
    {"Ope_Memory_Type", {"0", "0", "0"}},
    {"Ope_Bank_Type", {"1", "2", "2"}},
    {"Ope_Read_Back", {"{R}", "{R}", "{R}"}},
    {"Ope_Write_CSS", {"1", "0", "0"}},
    {"Ope_Address_CSS", {"0x07A00", "0x07A00", "0x07A00"}},
    {"Ope_Command_CSS", {"0x02", "0x02", "0x02"}},
    {"Ope_Write_Internal_Data", {"0", "0", "0"}},
    {"Ope_WID_Address", {"0x07810", "0x07810", "0x07810"}},
    {"Ope_WID_Command", {"0x02", "0x02", "0x02"}},
    {"Ope_WID_Data", {"0x00, 0x00, 0x00, 0x01", "0x00, 0x00, 0x00, 0x01", "0x00, 0x00, 0x00, 0x01"}},
    {"Ope_GoToApp_After", {"{A}", "0", "1"}},
};

// Indexes into Operation_Row::values, used in the tests' transfer lists.
constexpr int Firmware = 0, Bank1 = 1, Bank2 = 2;

// Replaces the first occurrence of each mark, which is enough since each value holds at most one;
// with read_back false, "{R}" becomes "0".
std::string Fill_In(std::string text, const Update_Job& job)
{
    const std::pair<std::string, std::string> marks[] = {
        {"{M}", job.master_dir},
        {"{P}", job.project_dir},
        {"{R}", job.read_back ? "1" : "0"},
        {"{A}", job.option == 1 ? "1" : "0"}};
    for (const auto& [mark, value] : marks)
        if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

// One Operation holding every row, in table order, filled in for one transfer.
Element Expected_Operation(int transfer, const Update_Job& job)
{
    Element op{"Operation", "", {}};
    for (const Operation_Row& row : Operation_Rows)
        op.children.push_back({row.name, Fill_In(row.values[transfer], job), {}});
    return op;
}

// The whole job: fixed settings, then one Operation per transfer; an empty list leaves Operations
// an empty leaf, which must hold no text.
Element Expected_Document(const Update_Job& job, const std::vector<int>& transfers)
{
    Element operations{"Operations", "", {}};
    for (int t : transfers) operations.children.push_back(Expected_Operation(t, job));
    return {"Ethernet_Update", "", {
        {"Version", "1000", {}},
        {"Title", "Velmora - CFG5210 Ethernet Update", {}},
        {"IP_Address_Dev", job.device_address, {}},
        {"Application_Port", "10000", {}},
        {"Boot_Port", "2008", {}},
        {"Boot_Port_Sec", "2007", {}},
        {"Address_Protection", "0x07800", {}},
        {"Protections", "", {{"Protection", "0x2C6", {}}}},
        operations}};
}

// Walks both trees together, building a path such as /Ethernet_Update/Operations/Operation for
// messages. An ASSERT_EQ ends only this call, so a mismatch in one branch still lets its siblings
// be compared.
void Expect_Same(pugi::xml_node node, const Element& want, const std::string& where)
{
    const std::string here = where + "/" + want.name;
    ASSERT_EQ(node.type(), pugi::node_element) << here;
    EXPECT_EQ(std::string(node.name()), want.name) << here;
    EXPECT_FALSE(node.first_attribute()) << here << " has attributes";
    if (want.children.empty()) {
        EXPECT_TRUE(Holds_Only_Text(node)) << here;
        EXPECT_EQ(Node_Text(node), want.text) << here;
        return;
    }
    std::vector<pugi::xml_node> got;
    // Every child node is collected, not elements only, so stray text or a comment beside elements
    // fails the count or the element check.
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) got.push_back(c);
    ASSERT_EQ(got.size(), want.children.size()) << here;
    for (size_t i = 0; i < got.size(); ++i) Expect_Same(got[i], want.children[i], here);
}

// The document must consist of the root alone: no declaration, comment or second node.
void Expect_Document(const std::string& text, const Element& want)
{
    XmlDocument doc;
    doc.Load_Text(text, "job");
    pugi::xml_node root = doc.Root();
    // A sibling after the root would be a second node in the document.
    EXPECT_FALSE(root.next_sibling()) << text;
    Expect_Same(root, want, "");
    // No newline means the text is not indented, and it must open with the root tag itself.
    EXPECT_EQ(text.find('\n'), std::string::npos) << "indented: " << text;
    EXPECT_EQ(text.rfind("<Ethernet_Update>", 0), 0u) << text;
}

Update_Job Job(int option, bool read_back)
{
    Update_Job job;
    job.device_address = "192.168.2.205";
    job.option = option;
    job.read_back = read_back;
    job.master_dir = "/opt/cfg/Master";
    // A folder name with a space, so paths must be written exactly as given.
    job.project_dir = "/opt/cfg/Projects/Hall A";
    return job;
}

TEST(UpdateJob, EachOptionListsItsTransfersWithEveryValue)
{
    const std::pair<int, std::vector<int>> options[] = {
        {0, {Firmware, Bank1, Bank2}}, {1, {Firmware}}, {2, {Bank1, Bank2}}};
    // Three options, each with and without read-back, give six documents.
    for (const auto& [option, transfers] : options)
        for (bool read_back : {true, false}) {
            SCOPED_TRACE("option " + std::to_string(option) + ", read back " + std::to_string(read_back));
            Update_Job job = Job(option, read_back);
            Expect_Document(Update_Job_Document(job), Expected_Document(job, transfers));
        }
}

TEST(UpdateJob, UnknownOptionsGiveNoOperation)
{
    // Options outside 0 to 2 still yield the full header with an empty Operations.
    for (int option : {5, 3, -1}) {
        SCOPED_TRACE(option);
        Update_Job job = Job(option, true);
        Expect_Document(Update_Job_Document(job), Expected_Document(job, {}));
    }
}

TEST(UpdateJob, DeviceAddressStaysAsTyped)
{
    // Leading zeros, a trailing space and markup characters must read back exactly, so "<unset>"
    // must be escaped in the written text.
    for (const char* typed : {"192.168.002.205", "10.0.0.1 ", "<unset>"}) {
        Update_Job job = Job(0, true);
        job.device_address = typed;
        XmlDocument doc;
        doc.Load_Text(Update_Job_Document(job), "job");
        EXPECT_EQ(Node_Text(Child_Element(doc.Root(), "IP_Address_Dev")), typed);
    }
}

TEST(UpdateJob, SecondJobReplacesTheFirstWhole)
{
    TempDir app;
    Compile_XML_Parameter_New_Boot(Job(0, true), app.path);
    Update_Job second = Job(2, false);
    second.device_address = "10.1.1.9";
    // Writing again into the same folder must replace the file, not append to it or merge with it.
    Compile_XML_Parameter_New_Boot(second, app.path);

    Expect_Document(app.Read("Ethernet_Update.xml"), Expected_Document(second, {Bank1, Bank2}));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(app.path)) left.push_back(entry.path().filename());
    // Only the job file remains, with nothing else left over from writing.
    EXPECT_EQ(left, std::vector<std::string>{"Ethernet_Update.xml"});
}

TEST(UpdateJob, UnwritableFolderThrowsAndLeavesNoFile)
{
    TempDir app;
    app.Write("plain-file", "x");
    // A folder that does not exist, and a path that is a plain file.
    for (const std::string& dir : {app.File("missing"), app.File("plain-file")}) {
        SCOPED_TRACE(dir);
        EXPECT_THROW(Compile_XML_Parameter_New_Boot(Job(0, true), dir), FileError);
        EXPECT_FALSE(fs::exists(dir + "/Ethernet_Update.xml"));
    }
}

TEST(UpdateJob, ReadOnlyFolderThrowsAndLeavesNoFile)
{
    TempDir app;
    fs::permissions(app.path, fs::perms::owner_read | fs::perms::owner_exec);
    // If a file can still be created, this user ignores permissions, so write access is given back
    // before skipping.
    if (std::ofstream(app.File("probe"))) {
        fs::permissions(app.path, fs::perms::owner_all);
        GTEST_SKIP() << "this user writes into read-only folders (root), so the case cannot occur";
    }
    EXPECT_THROW(Compile_XML_Parameter_New_Boot(Job(0, true), app.path), FileError);
    // Write access comes back before checking that the failed write left the folder empty.
    fs::permissions(app.path, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(app.path));
}

}  // namespace

/*
 * Reads an update job file back and checks it: first the root element and the device address, then
 * each Operation's file and start address. A bank 1 file is checked for its exact size and stored
 * checksum, and a bank 2 file for a maximum size. Problems are collected as text in the report,
 * for the job or for a single operation, instead of ending the check. Sound is true only when
 * every list of problems is empty.
 */
#include "update/UpdateJobCheck.h"

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/XmlDocument.h"
#include "image/ImageLayout.h"
#include "image/LittleEndian.h"
#include "image/ParameterBlock.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

constexpr uint32_t Bank1_Start = 0x07000;
constexpr size_t Max_Operations = 3;

// "0x07000" and "0x7000" name the same place; the number decides which bank a file is.
std::optional<uint32_t> Hex_Address(const std::string& text)
{
    // At least one hex digit must follow "0x"; "0x07000" and "0x7000" both give 0x7000.
    if (text.size() < 3 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    // Trailing text such as a blank makes the address unreadable, and then no bank check runs.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The checksum is the one the compiler writes and cfg5210-cli inspect verifies.
void Check_Bank1(const std::string& path, Checked_Operation& op)
{
    // The size is checked first, so the checksum is only computed over a file of exactly bank 1's
    // size.
    if (op.size != image::Bank1_Size) {
        op.problems.push_back("bank 1 has " + std::to_string(op.size) + " bytes instead of " +
                              std::to_string(image::Bank1_Size));
        return;
    }
    const std::string bytes = Read_File(path);
    const uint32_t stored = image::Get_U32(bytes, image::Offset_Checksum);
    const uint32_t sum = Parameter_Checksum(reinterpret_cast<const uint8_t*>(bytes.data()));
    if (stored != sum) op.problems.push_back("bank 1 has a wrong checksum");
}

void Check_Bank2(Checked_Operation& op)
{
    if (op.size > image::Bank2_Max_Size)
        op.problems.push_back("bank 2 has " + std::to_string(op.size) + " bytes, more than " +
                              std::to_string(image::Bank2_Max_Size));
}

void Check_File(Checked_Operation& op)
{
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable path from throwing; it becomes a
    // problem of this operation instead.
    if (!std::filesystem::is_regular_file(op.file, ec)) {
        op.problems.push_back("the file does not exist");
        return;
    }
    op.exists = true;
    op.size = std::filesystem::file_size(op.file, ec);
    std::optional<uint32_t> start = Hex_Address(op.start_address);
    try {
        // An optional compared with a number is false when empty, so a missing or unreadable start
        // address skips both bank checks; an address that matches neither bank gets only the
        // existence check.
        if (start == Bank1_Start) Check_Bank1(op.file, op);
        if (start == image::Bank2_Address) Check_Bank2(op);
    } catch (const FileError& e) {
        // A failure to read the bank 1 file becomes this operation's problem instead of ending the
        // whole check.
        op.problems.push_back(e.what());
    }
}

Checked_Operation Check_Operation(pugi::xml_node node)
{
    Checked_Operation op;
    pugi::xml_node file = Child_Element(node, "Ope_FileName");
    pugi::xml_node start = Child_Element(node, "Ope_Start_Address");
    op.file = Node_Text(file);
    op.start_address = Node_Text(start);
    // Both missing elements are recorded, and the file is still checked when only the start
    // address is missing.
    if (!file) op.problems.push_back("Ope_FileName is missing");
    if (!start) op.problems.push_back("Ope_Start_Address is missing");
    if (file && !op.file.empty()) Check_File(op);
    else if (file) op.problems.push_back("Ope_FileName is empty");
    return op;
}

void Check_Operations(pugi::xml_node root, Update_Job_Report& report)
{
    pugi::xml_node operations = Child_Element(root, "Operations");
    if (!operations) {
        report.problems.push_back("Operations is missing");
        return;
    }
    // Child_Element finds the first Operation; the rest are taken as its siblings of the same
    // name.
    for (pugi::xml_node op = Child_Element(operations, "Operation"); op;
         op = op.next_sibling("Operation"))
        if (op.type() == pugi::node_element) report.operations.push_back(Check_Operation(op));
    const size_t n = report.operations.size();
    // A job written with an option outside 0 to 2 has no operations and is reported here.
    if (n < 1 || n > Max_Operations)
        report.problems.push_back("Operations holds " + std::to_string(n) +
                                  " Operation elements instead of 1 to 3");
}

void Check_Root(pugi::xml_node root, Update_Job_Report& report)
{
    // A wrong root stops the check, since none of the expected children can be looked for under
    // it.
    if (root.type() != pugi::node_element || std::string(root.name()) != "Ethernet_Update") {
        report.problems.push_back("the job does not start with the element Ethernet_Update");
        return;
    }
    pugi::xml_node address = Child_Element(root, "IP_Address_Dev");
    report.device_address = Node_Text(address);
    if (!address)
        report.problems.push_back("IP_Address_Dev is missing");
    else if (report.device_address.empty())
        report.problems.push_back("IP_Address_Dev is empty");
    Check_Operations(root, report);
}

}  // namespace

bool Update_Job_Report::Sound() const
{
    if (!problems.empty()) return false;
    // Each checked operation counts, so one bad file makes the whole job unsound.
    for (const Checked_Operation& op : operations)
        if (!op.problems.empty()) return false;
    return true;
}

Update_Job_Report Check_Update_Job(const std::string& job_path)
{
    Update_Job_Report report;
    XmlDocument doc;
    try {
        doc.Load_File(job_path);
    } catch (const FileError& e) {
        report.problems.push_back(e.what());
        // Only the load problem is reported, so Sound is false and operations stays empty.
        return report;
    }
    Check_Root(doc.Root(), report);
    return report;
}

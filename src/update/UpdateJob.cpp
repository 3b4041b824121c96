/*
 * Produces the updater's XML job from an Update_Job. Each file transfer becomes one Operation
 * element, and all of them share the same fixed values except those held in Transfer. The root
 * names the device address and the ports. Update_Job_Document returns the text and
 * Compile_XML_Parameter_New_Boot saves the same content, both through Fill.
 */
#include "update/UpdateJob.h"

#include "texts/TextCatalogue.h"

#include "common/XmlDocument.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// What sets one transfer apart from the others; every other value of an operation is the same
// for all three.
struct Transfer {
    std::string file;
    const char* start_address;
    const char* bank_type;
    const char* write_css;
    const char* go_to_app_after;
};

// The device only leaves its boot loader for the application after the last transfer of the
// job: after the firmware when it goes alone, else after bank 2.
std::vector<Transfer> Transfers(const Update_Job& job)
{
    // Option 0 gives firmware, bank 1 and bank 2; option 1 the firmware alone; option 2 the two
    // banks; any other value an empty list and so an empty Operations element.
    const bool firmware = job.option == 0 || job.option == 1;
    const bool banks = job.option == 0 || job.option == 2;
    std::vector<Transfer> list;
    if (firmware)
        list.push_back({job.master_dir + "/Sim5210.sim", "0x8000", "1", "1", job.option == 1 ? "1" : "0"});
    if (banks) {
        list.push_back({job.project_dir + "/bin/bank1.bin", "0x07000", "2", "0", "0"});
        list.push_back({job.project_dir + "/bin/bank2.bin", "0x80000", "2", "0", "1"});
    }
    return list;
}

// Empty values stay as empty elements: the updater looks for every element by name.
void Add(pugi::xml_node parent, const char* name, const std::string& text)
{
    pugi::xml_node node = parent.append_child(name);
    // An element with empty text is still appended, only without a text node.
    if (!text.empty()) node.text().set(text.c_str());
}

void Add_Operation(pugi::xml_node operations, const Transfer& t, bool read_back)
{
    // The order of this array is the order of the elements in each Operation.
    const std::pair<const char*, std::string> values[] = {
        {"Ope_Protection_Enabled", ""},  {"Ope_GoToBoot_Before", "0"},
        {"Ope_GoToApp_Before", "0"},     {"Ope_IP_Address", ""},
        {"Ope_Port", "2008"},            {"Ope_Port_Sec", "2007"},
        {"Ope_Erase_Memory", "0"},       {"Ope_FileName", t.file},
        {"Ope_Start_Address", t.start_address}, {"Ope_Memory_Type", "0"},
        {"Ope_Bank_Type", t.bank_type},  {"Ope_Read_Back", read_back ? "1" : "0"},
        {"Ope_Write_CSS", t.write_css},  {"Ope_Address_CSS", "0x07A00"},
        {"Ope_Command_CSS", "0x02"},     {"Ope_Write_Internal_Data", "0"},
        {"Ope_WID_Address", "0x07810"},  {"Ope_WID_Command", "0x02"},
        {"Ope_WID_Data", "0x00, 0x00, 0x00, 0x01"}, {"Ope_GoToApp_After", t.go_to_app_after},
    };
    pugi::xml_node op = operations.append_child("Operation");
    for (const auto& [name, text] : values) Add(op, name, text);
}

void Fill(XmlDocument& doc, const Update_Job& job)
{
    pugi::xml_node root = doc.Reset("Ethernet_Update");
    // Both public writers go through Fill, so the returned text and the saved file hold the same
    // elements in the same order.
    Add(root, "Version", "1000");
    Add(root, "Title", "Velmora - CFG5210 Ethernet Update");
    Add(root, "IP_Address_Dev", job.device_address);
    Add(root, "Application_Port", "10000");
    Add(root, "Boot_Port", "2008");
    Add(root, "Boot_Port_Sec", "2007");
    Add(root, "Address_Protection", "0x07800");
    Add(root.append_child("Protections"), "Protection", "0x2C6");
    pugi::xml_node operations = root.append_child("Operations");
    // Every operation takes the job's read-back choice; only the Transfer fields differ between
    // them.
    for (const Transfer& t : Transfers(job)) Add_Operation(operations, t, job.read_back);
}

}  // namespace

std::string Update_Job_Document(const Update_Job& job)
{
    XmlDocument doc;
    Fill(doc, job);
    return doc.To_String();
}

void Compile_XML_Parameter_New_Boot(const Update_Job& job, const std::string& work_dir)
{
    XmlDocument doc;
    Fill(doc, job);
    doc.Save_File(Update_Job_Path(work_dir));
}

std::string Update_Job_Path(const std::string& work_dir)
{
    return work_dir + "/" + Update_Job_File_Name;
}

std::string Updater_Path(const std::string& exe_dir) { return exe_dir + "/Ethernet_Update"; }

std::string Updater_Not_Started_Message(const std::string& exe_dir)
{
    // The updater's path is appended after the catalogue text, naming where the updater was
    // expected.
    return Text(4908) + Updater_Path(exe_dir);
}

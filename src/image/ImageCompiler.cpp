#include "image/ImageCompiler.h"

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "image/AddressAssigner.h"
#include "image/DmxDefaults.h"
#include "image/ImageLayout.h"
#include "image/ParameterBlock.h"
#include "image/ParameterReader.h"
#include "image/PutMQTT.h"
#include "image/TopicReader.h"
#include "texts/TextCatalogue.h"

#include <memory>
#include <stdexcept>

namespace {

using namespace image;

std::string Bank_Path(const std::string& project_dir, const char* name)
{
    return project_dir + "/bin/" + name;
}

void Read_Project(CompileState& state, const std::string& dir)
{
    Init_Parameter_Block(state.Parameter_Block);
    Init_MQTT(state.MQTT);
    Clear_DMX_Table(state.DMX_Table);
    Read_Parameters(state, dir + "/ParGen.xml");
    Read_DMX_Defaults(state.DMX_Table, dir + "/DMX_Default_Values.xml");
    Read_Topics(state.MQTT, dir + "/MQTT_Set_Topic.xml");
}

// The bank ends at the last byte of device memory; nothing may be placed beyond it.
void Check_Bank2_Size(uint64_t size, const std::string& dir)
{
    if (size <= Bank2_Max_Size) return;
    throw FileError(Filled_Text(4840, {Bank_Path(dir, "bank2.bin"), std::to_string(size),
                                       std::to_string(size - Bank2_Max_Size),
                                       std::to_string(Bank2_Max_Size)}));
}

std::string Serialise_Bank2(CompileState& state, size_t expected)
{
    std::string bank2;
    bank2.reserve(expected);
    size_t pos = Put_DMX_Table(state.DMX_Table, 0, bank2);
    uint32_t base = Get_Block_U32(state.Parameter_Block, Offset_MQTT_Address);
    pos = Put_MQTT(state.MQTT, base, pos, bank2);
    // The addresses were handed out for exactly this many bytes.
    if (pos != expected || bank2.size() != expected)
        throw std::logic_error("bank 2 layout does not match its addresses");
    return bank2;
}

CompiledBanks Compile(CompileState& state, const std::string& project_dir)
{
    uint64_t bank2_size = DMX_Channels + Assign_Addresses(state.MQTT);
    Check_Bank2_Size(bank2_size, project_dir);
    Set_Block_U32(state.Parameter_Block, Offset_DMX_Table_Address, Bank2_Address);
    Set_Block_U32(state.Parameter_Block, Offset_MQTT_Address, MQTT_Base);
    CompiledBanks banks;
    banks.bank2 = Serialise_Bank2(state, static_cast<size_t>(bank2_size));
    banks.bank1.reserve(Bank1_Size);
    Put_Parameter_Block(state.Parameter_Block, 0, banks.bank1);
    return banks;
}

}  // namespace

CompiledBanks Build_Banks(const std::string& project_dir)
{
    auto state = std::make_unique<CompileState>();
    Read_Project(*state, project_dir);
    return Compile(*state, project_dir);
}

void Save_Banks(const std::string& project_dir, const CompiledBanks& banks)
{
    if (banks.bank1.size() != Bank1_Size || banks.bank2.size() < Bank2_Min_Size ||
        banks.bank2.size() > Bank2_Max_Size)
        throw FileError(Filled_Text(4841, {std::to_string(banks.bank1.size()),
                                           std::to_string(banks.bank2.size())}));
    // Both banks go into a new bin folder that takes the old one's place in one step, so no
    // kill or power cut leaves one bank new and the other old. They are rebuilt from the
    // project files on every update, so the build need not wait until that step is on the
    // disk: a power cut right after it may bring the previous pair back, never half of it.
    // The bin folder is made with the project; a missing one is an error, not made here.
    Replace_Files_In_Folder(project_dir + "/bin",
                            {{"bank1.bin", banks.bank1}, {"bank2.bin", banks.bank2}},
                            Write_Durability::Cached);
}

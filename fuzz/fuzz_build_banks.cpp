// A project folder holding the golden project's three files, one of them (picked by the first
// byte) replaced by the rest of the input. Whatever Build_Banks compiles must read back through
// the bank decoder as consistent: the decoder reads the banks as the device does, so anything
// else is a bank the device would trip over.
#include "FuzzFiles.h"

#include "common/FileError.h"
#include "common/FileReader.h"
#include "image/BankInspection.h"
#include "image/ImageCompiler.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

const std::array<const char*, 3> Project_Files = {"ParGen.xml", "MQTT_Set_Topic.xml",
                                                  "DMX_Default_Values.xml"};

const std::array<std::string, 3>& Golden_Files()
{
    static const std::array<std::string, 3> files = [] {
        std::array<std::string, 3> f;
        for (size_t i = 0; i < f.size(); ++i)
            f[i] = Read_File(std::string(CFG_FUZZ_PROJECT) + "/" + Project_Files[i]);
        return f;
    }();
    return files;
}

void Fail(const BankInspection& inspection)
{
    for (const std::string& p : inspection.problems) std::fprintf(stderr, "Problem: %s\n", p.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const size_t replaced = data[0] % Project_Files.size();
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (size_t i = 0; i < Project_Files.size(); ++i)
        Put_File(Fuzz_File(Project_Files[i]), i == replaced ? input : std::string_view(Golden_Files()[i]));
    CompiledBanks banks;
    try {
        banks = Build_Banks(Fuzz_Folder());
    } catch (const FileError&) {
        return 0;
    }
    BankInspection inspection = Inspect_Banks(banks.bank1, banks.bank2);
    if (!inspection.Consistent()) Fail(inspection);
    return 0;
}

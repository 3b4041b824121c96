#include "cli/InspectCommand.h"

#include "common/FileWriter.h"
#include "image/BankInspection.h"

#include <cstdio>
#include <exception>

int Run_Inspect(const std::string& dir)
{
    std::string bank1, bank2;
    try {
        bank1 = Read_File(dir + "/bin/bank1.bin");
        bank2 = Read_File(dir + "/bin/bank2.bin");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    BankInspection inspection = Inspect_Banks(bank1, bank2);
    std::fputs(Format_Inspection(inspection).c_str(), stdout);
    return inspection.Consistent() ? 0 : 1;
}

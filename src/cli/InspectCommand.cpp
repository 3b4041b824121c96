#include "cli/InspectCommand.h"

#include "common/FileReader.h"
#include "image/BankInspection.h"
#include "image/ImageLayout.h"
#include "texts/TextCatalogue.h"

#include <cstdio>
#include <exception>
#include <iostream>

int Run_Inspect(const std::string& dir)
{
    std::string bank1, bank2;
    try {
        Require_Folder(dir + "/bin", Text(4885));
        // No device holds more than these, so larger files are refused before they are read.
        bank1 = Read_File(dir + "/bin/bank1.bin", image::Bank1_Size);
        bank2 = Read_File(dir + "/bin/bank2.bin", image::Bank2_Max_Size);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // Printed while decoding: a report is never held whole, however large the banks make it.
    bool consistent = Print_Inspection(bank1, bank2, std::cout);
    std::cout.flush();
    return consistent ? 0 : 1;
}

#include "cli/BuildCommand.h"

#include "common/FileWriter.h"
#include "image/ImageCompiler.h"

#include <cstdio>
#include <exception>

int Run_Build(const std::string& dir)
{
    if (!Folder_Exists(dir)) {
        std::fprintf(stderr, "\"%s\" is not a project folder\n", dir.c_str());
        return 1;
    }
    try {
        Save_Banks(dir, Build_Banks(dir));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("Written %s/bin/bank1.bin and %s/bin/bank2.bin\n", dir.c_str(), dir.c_str());
    return 0;
}

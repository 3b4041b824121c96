#pragma once
// Compiles a project folder into the converter's two memory images.
#include <string>

struct CompiledBanks {
    std::string bank1;  // always 2048 bytes
    std::string bank2;  // 686 bytes up to 524,288
};

// Reads ParGen.xml, DMX_Default_Values.xml and MQTT_Set_Topic.xml of `project_dir` and builds
// both banks. A pure function of the folder's files. Throws FileError with a complete message
// (naming the file and the cause) when a file is not well-formed, a topic list is missing, a
// row's QoS is missing or not a number, or bank 2 would exceed its size.
CompiledBanks Build_Banks(const std::string& project_dir);

// Writes project_dir/bin/bank1.bin and bank2.bin together: both are replaced or, on failure,
// both keep their previous content. Throws FileError.
void Save_Banks(const std::string& project_dir, const CompiledBanks& banks);

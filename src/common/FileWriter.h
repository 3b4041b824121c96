#pragma once
// Every file the product writes goes through here: the bytes go to a temporary file in the
// target's folder, which is then renamed over the target, so a failed write leaves the old file
// whole. Failures throw FileError.
#include "common/FileReader.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

void Write_File_Replacing(const std::string& path, std::string_view bytes);

// How far a write goes before it returns. Synced files are on the disk and survive a power
// cut; Cached ones are only handed to the system, which suits files that are rebuilt from others
// on every use (the bank images), where waiting for the disk would dominate the whole command.
// Either way the replacement itself stays all-or-nothing for the program.
enum class Write_Durability { Synced, Cached };

// Writes several files so that either all of them are replaced or, when anything fails, all of
// them keep their previous content.
// The bytes are only looked at during the call, so views of the caller's buffers do.
void Write_Files_Together(const std::vector<std::pair<std::string, std::string_view>>& files,
                          Write_Durability durability = Write_Durability::Synced);

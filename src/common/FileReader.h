#pragma once
// Reading the files the product is handed, and asking what is there.
#include <string>

bool File_Exists(const std::string& path);
bool Folder_Exists(const std::string& path);

// Reads a whole file; throws FileError when it cannot be read.
std::string Read_File(const std::string& path);

/*
 * Fills catalogue texts by id and prints each as a line on standard output or standard error; a
 * missing folder is reported by its path.
 */
#include "cli/CliOutput.h"

#include "common/FileReader.h"
#include "texts/TextCatalogue.h"

#include <cstdio>

void Print_Text(int id, std::initializer_list<std::string_view> args)
{
    std::printf("%s\n", Filled_Text(id, args).c_str());
}

void Print_Error_Text(int id, std::initializer_list<std::string_view> args)
{
    std::fprintf(stderr, "%s\n", Filled_Text(id, args).c_str());
}

bool Is_Project_Folder(const std::string& dir)
{
    if (Folder_Exists(dir)) return true;
    Print_Error_Text(4870, {dir});
    return false;
}

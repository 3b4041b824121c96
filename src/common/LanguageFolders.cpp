/*
 * Looks a file up in the user folder first, then the shipped folder, trying a folder only once
 * when both are the same.
 */
#include "common/LanguageFolders.h"

#include "common/FileReader.h"

std::vector<std::string> Language_Folders::In_Order() const
{
    if (user == shipped) return {user};
    return {user, shipped};
}

std::string Language_Folders::Find(const std::string& file_name) const
{
    for (const std::string& dir : In_Order())
        if (File_Exists(dir + "/" + file_name)) return dir + "/" + file_name;
    return {};
}

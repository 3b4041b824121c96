/*
 * Collects the language files of every language folder into one sorted list without repeats. It
 * then cuts that list into pages of Tiles_Per_Page entries for the options screen, and finds each
 * entry's flag through the same folders.
 */
#include "app/LanguageList.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace {

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Is_Language_File(const std::string& dir, const std::string& name)
{
    // The name must be longer than its extension, so a file named just ".lng" is not a language;
    // stat follows links, so a link to a regular file counts.
    if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".lng") != 0) return false;
    struct stat st {};
    return stat((dir + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::vector<std::string> Create_Lang_List(const Language_Folders& folders)
{
    std::vector<std::string> list;
    for (const std::string& language_dir : folders.In_Order()) {
        DIR* dir = opendir(language_dir.c_str());
        if (!dir) continue;
        while (dirent* entry = readdir(dir))
            if (Is_Language_File(language_dir, entry->d_name)) list.emplace_back(entry->d_name);
        closedir(dir);
    }
    // Names equal in lower case fall back to byte order, so copies of one name from several
    // folders end up side by side, where unique drops them.
    std::sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        return Lower(a) < Lower(b) || (Lower(a) == Lower(b) && a < b);
    });
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

int Lang_Page_Count(size_t languages)
{
    // Rounds up: 13 languages give (13 + 5) / 6 = 3 pages, and 0 gives 0.
    return static_cast<int>((languages + Tiles_Per_Page - 1) / Tiles_Per_Page);
}

std::string Lang_Name(const std::string& file_name)
{
    return file_name.size() >= 4 ? file_name.substr(0, file_name.size() - 4) : std::string();
}

std::vector<std::string> Lang_Page(const std::vector<std::string>& list, int page)
{
    // A page below 1 is read as page 1; page 3 of 13 entries runs from index 12 to 13.
    const size_t first = static_cast<size_t>(std::max(page - 1, 0)) * Tiles_Per_Page;
    if (first >= list.size()) return {};
    const size_t last = std::min(list.size(), first + Tiles_Per_Page);
    return {list.begin() + static_cast<long>(first), list.begin() + static_cast<long>(last)};
}

std::string Flag_For(const Language_Folders& folders, const std::string& name)
{
    std::string flag = folders.Find(name + ".bmp");
    return flag.empty() ? folders.Find("DefaultFlag.bmp") : flag;
}

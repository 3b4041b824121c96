/*
 * Checks proposed project names, makes project folders, lists the existing ones and matches a name
 * against them, comparing only the letters A to Z without regard to case. Create_Project_Folder
 * runs the name checks, then compares against Folder_Names before calling mkdir, so a refusal
 * leaves the projects folder unchanged. List_Projects and Active_Project_Entry share the same case
 * rules. Activate_Project writes the chosen name into the workspace before it rebuilds the file
 * paths.
 */
#include "app/ProjectFolders.h"

#include "common/FileReader.h"
#include "common/ProjectWorkspace.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Only ASCII letters are folded; bytes of other characters, UTF-8 included, compare unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool Less_Ignoring_Case(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) {
                                            // Compared as unsigned, so bytes above 127 sort after
                                            // ASCII.
                                            return static_cast<unsigned char>(Lower(x)) <
                                                   static_cast<unsigned char>(Lower(y));
                                        });
}

// Every folder in `dir` except "." and "..", hidden ones included.
std::vector<std::string> Folder_Names(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (Folder_Exists(dir + "/" + name)) names.push_back(name);
    }
    closedir(d);
    return names;
}

}  // namespace

namespace {

bool Reserved_Device_Name(const std::string& name)
{
    // The part before the first dot decides, so "com3.txt" gives stem COM3 and is reserved.
    std::string stem = name.substr(0, name.find('.'));
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (stem == device) return true;
    // Only one digit from 1 to 9 may follow COM or LPT: COM0 and COM10 are allowed.
    return stem.size() == 4 && (stem.rfind("COM", 0) == 0 || stem.rfind("LPT", 0) == 0) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

bool Portable_Project_Name(const std::string& name)
{
    // Also catches the empty name, which keeps name.back() below valid.
    if (name.find_first_not_of(' ') == std::string::npos) return false;
    if (name.back() == ' ' || name.back() == '.') return false;
    for (unsigned char c : name)
        if (c < 32 || c == 127) return false;
    if (name.find_first_of("<>:\"|?*") != std::string::npos) return false;
    return !Reserved_Device_Name(name);
}

int Message_Id(New_Project_Result result)
{
    switch (result) {
    case New_Project_Result::Created: return 0;
    case New_Project_Result::Empty_Name: return 107;
    case New_Project_Result::Already_Exists: return 106;
    case New_Project_Result::Not_Creatable: return 105;
    }
    // Reached only for a value outside the enumerators; it gets the cannot-create message.
    return 105;
}

New_Project_Result Create_Project_Folder(const std::string& projects_dir, const std::string& name)
{
    if (name.empty()) return New_Project_Result::Empty_Name;
    // All name checks run before the folder is read, and a failure here creates nothing.
    if (Unsafe_Project_Name(name) || !Portable_Project_Name(name))
        return New_Project_Result::Not_Creatable;
    for (const std::string& existing : Folder_Names(projects_dir))
        if (Same_Project_Name(existing, name)) return New_Project_Result::Already_Exists;
    std::string folder = projects_dir + "/" + name;
    // mkdir also fails when the folder already exists, for instance one made by another program
    // since the listing; that too reports Not_Creatable.
    if (mkdir(folder.c_str(), 0777) != 0) return New_Project_Result::Not_Creatable;
    std::error_code ignored;
    // The error code keeps a failure here from throwing; the project still counts as created.
    std::filesystem::create_directories(folder + "/bin", ignored);
    return New_Project_Result::Created;
}

std::vector<std::string> List_Projects(const std::string& projects_dir)
{
    std::vector<std::string> names = Folder_Names(projects_dir);
    // readdir never yields an empty name, so n[0] exists.
    std::erase_if(names, [](const std::string& n) { return n[0] == '.'; });
    // Names that differ only in case keep a fixed order among themselves.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        // "Hall" and "HALL" tie without case, so byte order then puts "HALL" first.
        if (Less_Ignoring_Case(a, b)) return true;
        if (Less_Ignoring_Case(b, a)) return false;
        return a < b;
    });
    return names;
}

bool Same_Project_Name(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

int Search_Open_Conf(const std::vector<std::string>& names, const std::string& name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (Same_Project_Name(names[i], name)) return static_cast<int>(i);
    return -1;
}

int Active_Project_Entry(const std::vector<std::string>& names, const std::string& name)
{
    auto exact = std::find(names.begin(), names.end(), name);
    if (exact != names.end()) return static_cast<int>(exact - names.begin());
    return Search_Open_Conf(names, name);
}

std::string Project_Name_Of(const std::string& projects_dir, const std::string& project_dir)
{
    std::string prefix = projects_dir + "/";
    // "/p/Hall" under "/p" gives "Hall"; "/p/" itself, anything shorter or a path with another
    // prefix gives empty.
    if (project_dir.size() <= prefix.size() || project_dir.compare(0, prefix.size(), prefix) != 0)
        return "";
    return project_dir.substr(prefix.size());
}

void Activate_Project(ProjectWorkspace& workspace, const std::string& name)
{
    workspace.Active_Project_Name = name;
    // Both fields change before Set_Files, so the rebuilt paths follow the new project.
    workspace.Active_Project_Dir = name.empty() ? "" : workspace.Projects_Dir + "/" + name;
    workspace.Set_Files();
}

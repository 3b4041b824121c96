#pragma once
// The rules of step 1: which names may become a project, how a project folder is made, which
// folders count as projects and how a name is found among them.
#include <string>
#include <vector>

class ProjectWorkspace;

// The answer of Create_Project_Folder; every refusal names the message shown for it.
enum class New_Project_Result {
    Created,
    Empty_Name,       // text 107
    Already_Exists,   // text 106
    Not_Creatable,    // text 105
};

// The catalogue id of a refusal's message, 0 for Created.
int Message_Id(New_Project_Result result);

// Creates `projects_dir`/`name` and its `bin` sub-folder. The name is taken exactly as typed.
// Refused: an empty name; a name holding "/" or "\" or the names "." and ".." (they would leave
// or alias the projects folder); a name that is not portable (Portable_Project_Name); a name that equals an existing folder's name when letter case is
// ignored (projects must stay distinct on case-insensitive systems too); a name the file system
// will not take. Nothing is created on a refusal. A `bin` folder that cannot be made is not an
// error: the update step reports it when it writes there.
New_Project_Result Create_Project_Folder(const std::string& projects_dir, const std::string& name);

// True for a name every common file system takes, so the project folder can travel: not blank
// only, not ending with a blank or a dot, no control character, none of < > : " | ? *, and no
// reserved device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in any letter case, with
// or without an extension).
bool Portable_Project_Name(const std::string& name);

// The projects: the folders in `projects_dir` whose names do not begin with a dot (hidden), sorted
// by name without regard to letter case. Files are left out; a missing or unreadable folder gives
// an empty list.
std::vector<std::string> List_Projects(const std::string& projects_dir);

// True when the names are equal with the letters a to z compared without regard to case and every
// other character compared exactly.
bool Same_Project_Name(const std::string& a, const std::string& b);

// The index of the first name in `names` that is the same project name as `name`, or -1.
int Search_Open_Conf(const std::vector<std::string>& names, const std::string& name);

// The entry to select for the active project `name`: the one spelt exactly so, else the first found
// by Search_Open_Conf (a case-sensitive file system may hold both "Hall" and "HALL"), else -1.
int Active_Project_Entry(const std::vector<std::string>& names, const std::string& name);

// The project name in `project_dir`, the part after `projects_dir` and the separator; empty when
// `project_dir` does not lie directly in `projects_dir` (no project active).
std::string Project_Name_Of(const std::string& projects_dir, const std::string& project_dir);

// Makes `name` the active project (no project when the name is empty) and rebuilds the project
// file paths. The folder's existence is not checked: the caller has just made or listed it.
void Activate_Project(ProjectWorkspace& workspace, const std::string& name);

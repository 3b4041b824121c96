#pragma once
// The lines the commands print of their own, in the configurator's language.
#include <initializer_list>
#include <string>
#include <string_view>

// The text of `id`, its places filled with `args`, as a line on the standard output.
void Print_Text(int id, std::initializer_list<std::string_view> args = {});
// The same on the standard error.
void Print_Error_Text(int id, std::initializer_list<std::string_view> args = {});

// Whether `dir` is a folder; when it is not, says that it is no project folder.
bool Is_Project_Folder(const std::string& dir);

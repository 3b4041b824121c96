#pragma once
#include <optional>
#include <string>

// cfg5210-cli topics export DIR [FILE]: the shown topic table as CSV, to FILE or standard output.
int Run_Topics_Export(const std::string& dir, const std::optional<std::string>& file);

// cfg5210-cli topics import DIR FILE: the CSV in FILE becomes the shown topic table, saved as the
// editor's OK saves it when the editor's checks pass.
int Run_Topics_Import(const std::string& dir, const std::string& file);

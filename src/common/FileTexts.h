#pragma once
// The sentences of file and folder errors. This folder sits below the text catalogue, so their
// English is kept here. The catalogue takes it as the default of each id and, once it exists,
// gives the sentence in the user's language.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Ids 4800 to 4839 of the catalogue are kept for these.
enum class File_Text : int {
    Cannot_Read = 4800,  // %1 path, %2 cause
    Too_Large = 4801,    // %1 the limit in bytes
    Is_Not_A_File = 4802,  // %1 what it is (Kind_*)
    Link_To_Missing_File = 4803,
    Cannot_Be_Reached = 4804,  // %1 the system's reason
    Kind_Folder = 4805,
    Kind_Named_Pipe = 4806,
    Kind_Device = 4807,
    Kind_Socket = 4808,
    Kind_File = 4809,
    Kind_Other = 4810,
    Folder_Missing = 4811,          // %1 what was being done, %2 path
    Folder_Unreachable = 4812,      // %1 what was being done, %2 path, %3 the system's reason
    Is_Not_A_Folder = 4813,         // %1 what was being done, %2 path, %3 what it is
    Link_To_Missing_Folder = 4814,  // %1 what was being done, %2 path
    Cannot_Write_File = 4815,       // %1 path, %2 the system's reason
    Cannot_Write_To_Folder = 4816,  // %1 path, %2 the system's reason
    Cannot_Keep = 4817,             // %1 path, %2 the system's reason
    Folder_Is_Mount_Point = 4818,   // %1 path
    Cannot_Write_Files = 4819,
    Not_Valid_Xml = 4820,     // %1 path, %2 the reader's reason
    Not_Valid_Xml_At = 4821,  // %1 path, %2 line, %3 column, %4 the reader's reason
    Out_Of_Memory = 4822,     // %1 path
    Settings_Not_Xml = 4823,  // %1 path
    Settings_Left_As_Is = 4824,  // %1 path, %2 why it cannot be read
};

struct File_Text_Default {
    File_Text id;
    const char* english;
};

// Every File_Text with its English, in id order.
std::span<const File_Text_Default> File_Text_Defaults();

// Where the sentences come from once a catalogue exists: `source` gives the text of an id.
// Without one, and for an id it gives no text for, the English is used.
using File_Text_Source = const std::string& (*)(int id);
void Set_File_Text_Source(File_Text_Source source);

// The sentence of `id` with its values filled in (see Fill_In).
std::string File_Message(File_Text id, std::initializer_list<std::string_view> args = {});

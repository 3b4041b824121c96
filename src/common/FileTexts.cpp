/*
 * Holds the English sentence of every File_Text id and turns an id plus its values into a message.
 * Once Set_File_Text_Source has given a source, File_Message asks it first. It falls back to the
 * English table when there is no source or the text is blank. Both paths end in Fill_In with the
 * caller's values. The source pointer is the only shared state, and it is stored and loaded
 * atomically.
 */
#include "common/FileTexts.h"

#include "common/TextArguments.h"

#include <atomic>

namespace {

// Listed in id order, 4800 to 4824, with one entry for each enumerator. File_Text_Defaults hands
// out this array as it is, so a new id needs its entry here, in its place.
constexpr File_Text_Default Defaults[] = {
    {File_Text::Cannot_Read, "Cannot read the file \"%1\": %2"},
    {File_Text::Too_Large, "it is larger than the %1 bytes such a file may hold"},
    {File_Text::Is_Not_A_File, "it is %1, not a file"},
    {File_Text::Link_To_Missing_File, "it is a link to a missing file"},
    {File_Text::Cannot_Be_Reached, "it cannot be reached: %1"},
    {File_Text::Kind_Folder, "a folder"},
    {File_Text::Kind_Named_Pipe, "a named pipe"},
    {File_Text::Kind_Device, "a device"},
    {File_Text::Kind_Socket, "a socket"},
    {File_Text::Kind_File, "a file"},
    {File_Text::Kind_Other, "something that is neither a file nor a folder"},
    {File_Text::Folder_Missing, "%1: the folder \"%2\" does not exist"},
    {File_Text::Folder_Unreachable, "%1: the folder \"%2\" cannot be reached: %3"},
    {File_Text::Is_Not_A_Folder, "%1: \"%2\" is %3, not a folder"},
    {File_Text::Link_To_Missing_Folder, "%1: \"%2\" is a link to a missing folder"},
    {File_Text::Cannot_Write_File, "Cannot write the file \"%1\": %2"},
    {File_Text::Cannot_Write_To_Folder, "Cannot write to the folder \"%1\": %2"},
    {File_Text::Cannot_Keep, "Cannot keep \"%1\": %2"},
    {File_Text::Folder_Is_Mount_Point,
     "Cannot write to the folder \"%1\": another file system is mounted there, and the files in "
     "it can only be replaced together by replacing the whole folder"},
    {File_Text::Cannot_Write_Files, "Cannot write the files"},
    {File_Text::Not_Valid_Xml, "The file \"%1\" is not valid XML: %2"},
    {File_Text::Not_Valid_Xml_At, "The file \"%1\" is not valid XML: line %2, column %3: %4"},
    {File_Text::Out_Of_Memory, "Cannot read \"%1\": out of memory"},
    {File_Text::Settings_Not_Xml, "The file \"%1\" is not well-formed XML"},
    {File_Text::Settings_Left_As_Is,
     "Cannot write the settings file \"%1\": what stands there cannot be read, so it is left as "
     "it is (%2)"},
};

// Errors are built on worker threads too (a build, a broker test), while the source is set
// once, when the catalogue is made.
std::atomic<File_Text_Source> Source{nullptr};

const char* English(File_Text id)
{
    // A linear search over the 25 entries; the ids are never used as indexes.
    for (const File_Text_Default& d : Defaults)
        if (d.id == id) return d.english;
    // Reached only for an int cast to File_Text that matches no entry. Fill_In then gets an empty
    // text.
    return "";
}

}  // namespace

std::span<const File_Text_Default> File_Text_Defaults() { return Defaults; }

void Set_File_Text_Source(File_Text_Source source) { Source.store(source); }

std::string File_Message(File_Text id, std::initializer_list<std::string_view> args)
{
    // Loaded once into a local, so a source set meanwhile by another thread cannot differ between
    // the test and the call.
    const File_Text_Source source = Source.load();
    if (source) {
        // An empty text falls back too, since find_first_not_of gives npos for "" just as it does
        // for " ".
        const std::string& text = source(static_cast<int>(id));
        // A catalogue holds a single blank for an id nobody wrote a text for.
        if (text.find_first_not_of(' ') != std::string::npos) return Fill_In(text, args);
    }
    return Fill_In(English(id), args);
}

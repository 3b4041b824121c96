/*
 * Reads a language file, decodes it to UTF-8 and sets each parsed entry into the catalogue; a
 * later line for an id overrides an earlier one.
 */
#include "texts/LanguageFile.h"

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "texts/LanguageLine.h"
#include "texts/TextCatalogue.h"
#include "texts/TextDecoding.h"

void Apply_Language_Bytes(TextCatalogue& catalogue, std::string_view bytes)
{
    std::optional<std::string> text = Decode_Text_File(bytes);
    if (!text) return;
    // Count() bounds the ids, so a file only replaces texts that already exist.
    for (std::string_view line : Split_Lines(*text))
        if (auto entry = Parse_Language_Line(line, catalogue.Count()))
            catalogue.Set(entry->id, std::move(entry->text));
}

void TextCatalogue::Load_Language_File(const std::string& path)
{
    std::string bytes;
    try {
        bytes = Read_File(path);
    } catch (const FileError&) {
        return;  // an unreadable language leaves the texts as they are
    }
    Apply_Language_Bytes(*this, bytes);
}

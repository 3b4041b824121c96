#include "texts/TextCatalogue.h"

#include "common/FileWriter.h"
#include "texts/DefaultTexts.h"

void TextCatalogue::Fill_Default_Texts()
{
    texts_.assign(Size, " ");
    for (const DefaultText& d : Default_Texts()) texts_[d.id] = d.text;
}

const std::string& TextCatalogue::Text(int id) const
{
    static const std::string none;
    if (id < 0 || id >= Count()) return none;
    return texts_[id];
}

void TextCatalogue::Set(int id, std::string text)
{
    if (id >= 0 && id < Count()) texts_[id] = std::move(text);
}

TextCatalogue& Texts()
{
    // Holds the defaults from the first look-up on, so a text read before the language is
    // loaded (a tool, a test) is never missing.
    static TextCatalogue catalogue = [] {
        TextCatalogue c;
        c.Fill_Default_Texts();
        return c;
    }();
    return catalogue;
}

const std::string& Text(int id) { return Texts().Text(id); }

void Load_Language(TextCatalogue& catalogue, const std::string& language_dir,
                   std::string& language_name)
{
    catalogue.Fill_Default_Texts();
    std::string path = language_dir + "/" + language_name + ".lng";
    if (File_Exists(path)) {
        catalogue.Load_Language_File(path);
        return;
    }
    language_name = "English";
    std::string english = language_dir + "/English.lng";
    if (File_Exists(english)) catalogue.Load_Language_File(english);
}

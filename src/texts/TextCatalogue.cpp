#include "texts/TextCatalogue.h"

#include "texts/DefaultTexts.h"

#include "common/FileTexts.h"
#include "common/TextArguments.h"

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
        // From here on the file layer's errors read in the language this catalogue holds.
        Set_File_Text_Source(&Text);
        return c;
    }();
    return catalogue;
}

const std::string& Text(int id) { return Texts().Text(id); }

std::string Filled_Text(int id, std::initializer_list<std::string_view> args)
{
    return Fill_In(Text(id), args);
}

namespace {

// A language name becomes a file name inside the language folder. The name comes from the
// settings file, which anyone may edit, so it must not lead anywhere else: no folder separators
// (either system's), no "..", and nothing the system would cut the path at or a user could not
// see (NUL and other control characters). An empty name names no file.
bool Is_Language_Name(const std::string& name)
{
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

}  // namespace

void Load_Language(TextCatalogue& catalogue, const Language_Folders& folders,
                   std::string& language_name)
{
    catalogue.Fill_Default_Texts();
    const std::string path =
        Is_Language_Name(language_name) ? folders.Find(language_name + ".lng") : std::string();
    if (!path.empty()) {
        catalogue.Load_Language_File(path);
        return;
    }
    language_name = "English";
    const std::string english = folders.Find("English.lng");
    if (!english.empty()) catalogue.Load_Language_File(english);
}

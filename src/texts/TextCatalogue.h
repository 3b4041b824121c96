#pragma once
// The numbered texts of every screen and message: English defaults that a language file may
// override. Ids run from 0 to 4999.
#include "common/LanguageFolders.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TextCatalogue {
public:
    static constexpr int Size = 5000;

    // Empties the catalogue and fills it with the 5000 English defaults in id order.
    void Fill_Default_Texts();
    // Applies the lines of a language file; a file that cannot be read or decoded changes nothing.
    void Load_Language_File(const std::string& path);

    // The text of an id; an id outside the catalogue gives an empty text.
    const std::string& Text(int id) const;
    void Set(int id, std::string text);
    int Count() const { return static_cast<int>(texts_.size()); }

private:
    std::vector<std::string> texts_;
};

// The process-wide catalogue the screens read.
TextCatalogue& Texts();
// Shorthand for Texts().Text(id).
const std::string& Text(int id);
// The text of `id` with its places %1, %2, ... filled with `args` (see Fill_In).
std::string Filled_Text(int id, std::initializer_list<std::string_view> args);

// Rebuilds the catalogue for `language_name` from the defaults and <name>.lng, the user's file
// when there is one, else the shipped one. When neither is there, or the name is no plain file
// name (empty, holding a folder separator, "..", or a control character), `language_name`
// becomes "English" and English.lng applies if present.
void Load_Language(TextCatalogue& catalogue, const Language_Folders& folders,
                   std::string& language_name);

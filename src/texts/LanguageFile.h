#pragma once
// Applying the contents of a language file to a catalogue.
#include <string_view>

class TextCatalogue;

// Decodes the bytes of a language file and applies its lines; bytes that cannot be decoded
// change nothing.
void Apply_Language_Bytes(TextCatalogue& catalogue, std::string_view bytes);

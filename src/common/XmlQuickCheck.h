#pragma once
// A quick, one-sided well-formedness check for the plain documents the product writes itself.
#include <string_view>

// True only when `bytes` are certainly a well-formed XML 1.0 document that the strict reader
// accepts. False means "not sure": the text may still be well-formed, and the strict reader has
// to decide. Covered: UTF-8 with or without a byte order mark, no XML declaration, no document
// type, ASCII names, elements, attributes, the five predefined entities, character references,
// CDATA sections, comments and processing instructions. Everything else gives false.
bool Surely_Well_Formed(std::string_view bytes);

#pragma once
// Element and attribute text that an XML file can hold.
#include <string>
#include <string_view>

// The text with every byte that is not valid UTF-8, and every character XML 1.0 cannot carry
// (control characters other than tab, line feed and carriage return; U+FFFE, U+FFFF), replaced
// by U+FFFD. Written as it stands, such a character would make the whole file unreadable.
std::string Xml_Safe_Text(std::string_view text);

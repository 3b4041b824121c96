#pragma once
// The one XML layer of the product. Reading refuses every file that is not well-formed XML,
// with the reader's message and position; the document's first node serves as the root. The XML
// declaration that other tools write is no node of the document and is passed over; anything
// else that comes first (a comment, a processing instruction, a document type) is the root, so
// every value looked up below it takes its default. Writing produces the whole file without
// declaration and indentation, attributes in the order they were added. No part of reading uses
// the stack once per level of nesting, so any depth that fits in memory is read.
#include <pugixml.hpp>
#include <string>
#include <string_view>

class XmlDocument {
public:
    // Throws FileError naming the file, line, column and cause when the file cannot be read or is
    // not well-formed.
    void Load_File(const std::string& path);
    // Same for text in memory; `name` stands for the file in messages.
    void Load_Text(std::string_view bytes, const std::string& name);

    // The document's first node after the declaration; empty for an empty document.
    pugi::xml_node Root() const;

    // Starts an empty document holding only the root element `name`.
    pugi::xml_node Reset(const char* name);
    // Adds a comment at document level after the root.
    void Append_Comment(const char* text);

    std::string To_String() const;
    // Writes through Write_File_Replacing; throws FileError.
    void Save_File(const std::string& path) const;

    pugi::xml_document& Doc() { return doc_; }

private:
    pugi::xml_document doc_;
};

// The strict reader's verdict on a text: throws FileError naming `name`, the line, the column and
// the cause when the text is not well-formed XML.
void Check_Well_Formed(std::string_view bytes, const std::string& name);

// The text an element holds: its character data and that of its descendants, in document order.
std::string Node_Text(pugi::xml_node node);

// True when the element holds nothing but character data (or nothing at all).
bool Holds_Only_Text(pugi::xml_node node);

// The first child element of exactly that name; a processing instruction that carries the same
// name is no element. Every reader looks its values up through this one rule.
pugi::xml_node Child_Element(pugi::xml_node node, const char* name);

#include "common/XmlDocument.h"

#include "common/FileError.h"
#include "common/FileTexts.h"
#include "common/FileWriter.h"
#include "common/XmlQuickCheck.h"

#include <cstring>
#include <expat.h>
#include <memory>
#include <sstream>

namespace {

constexpr unsigned Parse_Options = pugi::parse_default | pugi::parse_declaration |
                                   pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype |
                                   pugi::parse_ws_pcdata_single;

// pugixml accepts some input that is not well-formed (a second root, a stray "&", text after the
// root), so its verdict only counts once the strict reader has passed the text.
void Parse_Into(pugi::xml_document& doc, std::string_view bytes, const std::string& name)
{
    pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size(), Parse_Options);
    if (!r) throw FileError(File_Message(File_Text::Not_Valid_Xml, {name, r.description()}));
}

// The node after `node` in document order among the descendants of `top`, not entering `node`'s
// own children; empty past the last one.
pugi::xml_node Next_Beside(pugi::xml_node node, pugi::xml_node top)
{
    while (node != top && !node.next_sibling()) node = node.parent();
    return node == top ? pugi::xml_node() : node.next_sibling();
}

// A walk in document order instead of a recursion: a value nested a few hundred thousand levels
// deep would otherwise overflow the stack.
void Collect_Text(pugi::xml_node top, std::string& out)
{
    pugi::xml_node c = top.first_child();
    while (c) {
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
        if (c.type() == pugi::node_element && c.first_child())
            c = c.first_child();
        else
            c = Next_Beside(c, top);
    }
}

}  // namespace

void XmlDocument::Load_File(const std::string& path)
{
    Load_Text(Read_File(path), path);
}

void XmlDocument::Load_Text(std::string_view bytes, const std::string& name)
{
    // The strict reader costs several times the DOM parse. The files the product writes pass
    // the quick check; everything else still gets the strict reader's verdict and message.
    if (!Surely_Well_Formed(bytes)) Check_Well_Formed(bytes, name);
    pugi::xml_document fresh;
    Parse_Into(fresh, bytes, name);
    doc_ = std::move(fresh);
}

pugi::xml_node XmlDocument::Root() const
{
    // A declaration can only stand first; the strict reader refuses one anywhere else.
    pugi::xml_node first = doc_.first_child();
    return first.type() == pugi::node_declaration ? first.next_sibling() : first;
}

pugi::xml_node XmlDocument::Reset(const char* name)
{
    doc_.reset();
    return doc_.append_child(name);
}

void XmlDocument::Append_Comment(const char* text)
{
    doc_.append_child(pugi::node_comment).set_value(text);
}

std::string XmlDocument::To_String() const
{
    std::ostringstream out;
    doc_.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    // The writer leaves a carriage return in element text as it is, and every reader turns it
    // into a line feed, so a certificate typed with CR LF would come back with LF; as a
    // character reference it comes back unchanged. Our documents carry no comment, CDATA or
    // instruction text with a CR of its own (a read file has its CRs turned into LF already),
    // so every raw CR in the output is text we set.
    std::string text = std::move(out).str();
    if (text.find('\r') == std::string::npos) return text;
    std::string escaped;
    escaped.reserve(text.size() + 64);
    for (char c : text) {
        if (c == '\r')
            escaped += "&#13;";
        else
            escaped += c;
    }
    return escaped;
}

void XmlDocument::Save_File(const std::string& path) const
{
    Write_File_Replacing(path, To_String());
}

void Check_Well_Formed(std::string_view bytes, const std::string& name)
{
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                         &XML_ParserFree);
    if (!parser) throw FileError(File_Message(File_Text::Out_Of_Memory, {name}));
    const char* data = bytes.data();
    size_t left = bytes.size();
    // Fed in pieces, the reader keeps a small buffer of its own instead of a copy of the file.
    constexpr size_t chunk = 64 * 1024;
    do {
        size_t n = left < chunk ? left : chunk;
        bool last = n == left;
        if (XML_Parse(parser.get(), data, static_cast<int>(n), last) == XML_STATUS_ERROR) {
            const std::string line = std::to_string(XML_GetCurrentLineNumber(parser.get()));
            const std::string column = std::to_string(XML_GetCurrentColumnNumber(parser.get()) + 1);
            throw FileError(File_Message(File_Text::Not_Valid_Xml_At,
                                         {name, line, column,
                                          XML_ErrorString(XML_GetErrorCode(parser.get()))}));
        }
        data += n;
        left -= n;
    } while (left > 0);
}

std::string Node_Text(pugi::xml_node node)
{
    std::string out;
    Collect_Text(node, out);
    return out;
}

bool Holds_Only_Text(pugi::xml_node node)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() != pugi::node_pcdata && c.type() != pugi::node_cdata) return false;
    return true;
}

pugi::xml_node Child_Element(pugi::xml_node node, const char* name)
{
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && std::strcmp(c.name(), name) == 0) return c;
    return {};
}

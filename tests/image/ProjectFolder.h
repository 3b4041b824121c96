/*
 * Builds throwaway project folders for the image compiler tests and compiles them. ProjectFolder
 * extends TempDir: its constructor adds a bin subfolder, ParGen, Topics and DMX each write one XML
 * file from attribute lists, and Build runs Build_Banks on the folder, so the files must be
 * written before Build is called. Publish_Row and Subscribe_Row produce a full editor-style row
 * from defaults with chosen attributes replaced. Rows_Xml and Xml_Escape turn those rows into XML
 * text.
 */
#pragma once
// A project folder in /tmp with the three project files written the way the editors write them.
#include "common/FileError.h"
#include "image/ImageCompiler.h"

#include "TempDir.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

using Attributes = std::vector<std::pair<std::string, std::string>>;

// In attribute mode quotes and line breaks become character references, because an XML parser
// turns a literal LF in an attribute value into a blank. For example, "a\nb" is written as a&#10;b
// in an attribute but stays a\nb in element text. CR is a reference in both modes, since XML
// line-end handling would turn a literal CR or CR LF into LF.
inline std::string Xml_Escape(const std::string& s, bool attribute)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += attribute ? "&quot;" : "\""; break;
        case '\n': out += attribute ? "&#10;" : "\n"; break;
        case '\r': out += attribute ? "&#13;" : "&#13;"; break;
        default: out += c;
        }
    }
    return out;
}

// Each row becomes one empty element whose attributes keep their list order, so {{"Topic","t"}}
// gives <row Topic="t"/>. An empty list gives an empty string.
inline std::string Rows_Xml(const std::vector<Attributes>& rows, const char* element = "row")
{
    std::string out;
    for (const Attributes& row : rows) {
        out += std::string("<") + element;
        for (const auto& [name, value] : row) out += " " + name + "=\"" + Xml_Escape(value, true) + "\"";
        out += "/>";
    }
    return out;
}

struct ProjectFolder : TempDir {
    // The subfolder is created inside the temporary path before any file is written or any build
    // runs.
    ProjectFolder() { std::filesystem::create_directories(File("bin")); }

    // Each key becomes an element in the given order. Only the values are escaped, so the names
    // must already be valid XML names. ParGen({}) writes a root with no elements, which differs
    // from writing no file at all.
    void ParGen(const Attributes& keys) const
    {
        std::string x = "<Par_Gen>";
        for (const auto& [name, value] : keys)
            x += "<" + name + ">" + Xml_Escape(value, false) + "</" + name + ">";
        Write("ParGen.xml", x + "</Par_Gen><!--SW_VERSION = 1.000-->");
    }

    // Both lists are always written, even when empty, so a publish-only project still has an empty
    // MQTT_Subscribe element.
    void Topics(const std::vector<Attributes>& publish, const std::vector<Attributes>& subscribe) const
    {
        Write("MQTT_Set_Topic.xml", "<MQTT_Set_Topic><MQTT_Publish>" + Rows_Xml(publish) +
                                        "</MQTT_Publish><MQTT_Subscribe>" + Rows_Xml(subscribe) +
                                        "</MQTT_Subscribe></MQTT_Set_Topic><!--SW_VERSION = 1.005-->");
    }

    void DMX(const std::vector<std::string>& values) const
    {
        std::vector<Attributes> rows;
        // Each value becomes a Row with an empty Mnemonic. The element name here is capitalised,
        // unlike the topic rows.
        for (const std::string& v : values) rows.push_back({{"Default_Value", v}, {"Mnemonic", ""}});
        Write("DMX_Default_Values.xml", "<DMX_Default_Values>" + Rows_Xml(rows, "Row") +
                                            "</DMX_Default_Values><!--SW_VERSION = 1.000-->");
    }

    // Compiles whatever files exist in the folder at the time of the call. A file that was never
    // written is simply absent.
    CompiledBanks Build() const { return Build_Banks(path); }
};

// A publish row as the editor writes it, with the attributes a test cares about overridden.
inline Attributes Publish_Row(const Attributes& overrides)
{
    Attributes row = {{"Topic", "t"},       {"Retained", "N"},     {"QoS", "0"},
                      {"DataType", "Int"},  {"Dimension", "4"},    {"Position", "0"},
                      {"IPAddress", ""},    {"InputTemplate", ""}, {"Template", ""},
                      {"OnChange", "N"},    {"OnCMD", "N"},        {"OnTimer", "N"},
                      {"Time", ""},         {"Mnemonic", ""}};
    // An override replaces an attribute only if that name is already in the row. Unknown names are
    // ignored, and when a name is repeated the last value wins.
    for (const auto& [name, value] : overrides)
        for (auto& attr : row)
            if (attr.first == name) attr.second = value;
    return row;
}

inline Attributes Subscribe_Row(const Attributes& overrides)
{
    // Unlike publish rows, Retained defaults to empty here rather than "N".
    Attributes row = {{"Topic", "t"},      {"Retained", ""},  {"QoS", "0"},  {"DataType", "Int"},
                      {"Dimension", "4"},  {"Position", "0"}, {"IPAddress", ""}, {"Port", ""},
                      {"EthType", ""},     {"InputTemplate", ""}, {"Template", ""}, {"Mnemonic", ""}};
    // The same override rule as Publish_Row applies: a name the row lacks, such as OnTimer, is
    // dropped.
    for (const auto& [name, value] : overrides)
        for (auto& attr : row)
            if (attr.first == name) attr.second = value;
    return row;
}

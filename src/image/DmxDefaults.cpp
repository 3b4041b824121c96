/*
 * Fills the 512 DMX start values from the XML rows and copies them unchanged to the front of bank
 * 2.
 */
#include "image/DmxDefaults.h"

#include "common/FileWriter.h"
#include "common/TextRules.h"
#include "common/XmlDocument.h"
#include "image/LittleEndian.h"

void Clear_DMX_Table(DMX_Default_Table& table) { table.Values.fill(0); }

void Read_DMX_Defaults(DMX_Default_Table& table, const std::string& path)
{
    if (!Project_File_Present(path)) return;
    XmlDocument doc;
    doc.Load_File(path);
    size_t channel = 0;
    // Rows count by position; comments or stray text between them are not rows.
    for (pugi::xml_node row = doc.Root().first_child(); row && channel < table.Values.size();
         row = row.next_sibling()) {
        if (row.type() != pugi::node_element) continue;
        // An unreadable value gives 0; the cast keeps the low 8 bits, so 300 becomes 44 and -1
        // becomes 255.
        int32_t value = Text_To_Int(row.attribute("Default_Value").value(), 0);
        table.Values[channel++] = static_cast<uint8_t>(value);
    }
}

size_t Put_DMX_Table(const DMX_Default_Table& table, size_t pos, std::string& buf)
{
    return image::Put_Bytes(table.Values.data(), table.Values.size(), pos, buf);
}

// Any bytes as an XML file: the well-formedness check, the DOM and writing it back.
#include "common/FileError.h"
#include "common/XmlDocument.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    XmlDocument doc;
    try {
        doc.Load_Text(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.xml");
    } catch (const FileError&) {
        return 0;
    }
    std::string text = doc.To_String();
    for (pugi::xml_node n = doc.Root(); n; n = n.next_sibling()) Node_Text(n);
    return 0;
}

#include "common/FileError.h"
#include "common/FileWriter.h"
#include "common/XmlDocument.h"

#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(XmlDocument, RefusesEveryFormThatIsNotWellFormed)
{
    const char* broken[] = {
        "",
        "<a>",
        "<a></b>",
        "<a/><b/>",           // second root
        "<a>&</a>",           // stray ampersand
        "<a/>text",           // text after the root
        "<a x='1' x='2'/>",   // repeated attribute
        "<a>\x01</a>",        // control character
        "\xff\xfe\x00",       // truncated UTF-16
        "<a>\xc3</a>",        // broken UTF-8
    };
    for (const char* text : broken) {
        XmlDocument doc;
        EXPECT_THROW(doc.Load_Text(text, "f.xml"), FileError) << text;
    }
}

TEST(XmlDocument, MessageNamesFileAndPosition)
{
    XmlDocument doc;
    try {
        doc.Load_Text("<a>\n  <b></c>\n</a>", "ParGen.xml");
        FAIL();
    } catch (const FileError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("ParGen.xml"), std::string::npos) << m;
        EXPECT_NE(m.find("line 2"), std::string::npos) << m;
        EXPECT_NE(m.find("mismatched tag"), std::string::npos) << m;
    }
}

// Large texts reach the strict reader in pieces; its verdict and position must not change, and a
// refused text leaves the document as it was.
TEST(XmlDocument, LargeTextsGetTheStrictVerdictWithPosition)
{
    std::string rows;
    while (rows.size() < 200 * 1024) rows += "<row a=\"1\" b=\"two\"/>\n";
    const std::string large = "<r>\n" + rows + "</r>";
    XmlDocument doc;
    doc.Load_Text(large, "big.xml");
    EXPECT_STREQ(doc.Root().name(), "r");

    const std::string refused[] = {large + "text after the root", large + "<x/>",
                                   "<r>\n<row a=\"&\"/>" + large.substr(3)};
    for (const std::string& text : refused) {
        XmlDocument other;
        other.Load_Text("<kept/>", "small.xml");
        try {
            other.Load_Text(text, "big.xml");
            ADD_FAILURE() << "accepted";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find("big.xml\" is not valid XML: line"), std::string::npos)
                << e.what();
        }
        EXPECT_STREQ(other.Root().name(), "kept");
    }
}

// The XML declaration is no node of the document, so the root is whatever follows it. Anything
// else that comes first (a comment, an instruction, a document type) stays the root, as the
// product has always read it: every value below such a root reads as its default.
TEST(XmlDocument, RootIsTheFirstNodeAfterTheDeclaration)
{
    struct Case {
        const char* text;
        pugi::xml_node_type type;
        const char* name;
    };
    const Case cases[] = {
        {"<r><x>1</x></r>", pugi::node_element, "r"},
        {"\n  <r><x>1</x></r>", pugi::node_element, "r"},
        {"<?xml version=\"1.0\"?><r/>", pugi::node_element, "r"},
        {"\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<r/>",
         pugi::node_element, "r"},
        {"<!--c--><r/>", pugi::node_comment, ""},
        {"<?xml version=\"1.0\"?>\n<!--c--><r/>", pugi::node_comment, ""},
        {"<?other x?><r/>", pugi::node_pi, "other"},
        {"<?xml version=\"1.0\"?><!DOCTYPE r>\n<r/>", pugi::node_doctype, ""},
    };
    for (const Case& c : cases) {
        XmlDocument doc;
        doc.Load_Text(c.text, "f");
        EXPECT_EQ(doc.Root().type(), c.type) << c.text;
        EXPECT_STREQ(doc.Root().name(), c.name) << c.text;
    }
}

TEST(XmlDocument, ElementTextKeepsBlanksAndNormalisesLineEnds)
{
    XmlDocument doc;
    doc.Load_Text("<r>\n <a>  </a>\n <b></b><c> x \r\n y </c><d><e>no</e></d></r>", "f");
    pugi::xml_node r = doc.Root();
    EXPECT_EQ(Node_Text(r.child("a")), "  ");
    EXPECT_EQ(Node_Text(r.child("b")), "");
    EXPECT_EQ(Node_Text(r.child("c")), " x \n y ");
    EXPECT_TRUE(Holds_Only_Text(r.child("a")));
    EXPECT_FALSE(Holds_Only_Text(r.child("d")));
    EXPECT_FALSE(Child_Element(r, "missing"));
    doc.Load_Text("<r><?a x?><a>2</a></r>", "f");
    EXPECT_EQ(Node_Text(Child_Element(doc.Root(), "a")), "2");
}

TEST(XmlDocument, WritesRawWithoutDeclarationAttributesInOrder)
{
    XmlDocument doc;
    pugi::xml_node root = doc.Reset("Root");
    pugi::xml_node row = root.append_child("row");
    row.append_attribute("Z").set_value("1");
    row.append_attribute("A").set_value("a<&\"\n");
    root.append_child("e");
    root.append_child("t").text().set("x y");
    doc.Append_Comment("SW_VERSION = 1.000");
    EXPECT_EQ(doc.To_String(),
              "<Root><row Z=\"1\" A=\"a&lt;&amp;&quot;&#10;\"/><e/><t>x y</t></Root>"
              "<!--SW_VERSION = 1.000-->");
}

TEST(FileWriter, ReplacesWholeAndLeavesNoTemporaryFiles)
{
    TempDir dir;
    Write_File_Replacing(dir.File("a.xml"), "first");
    Write_File_Replacing(dir.File("a.xml"), "second");
    EXPECT_EQ(dir.Read("a.xml"), "second");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path)) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST(FileWriter, FailedWriteKeepsEveryOldFile)
{
    TempDir dir;
    dir.Write("bin/bank1.bin", "old1");
    dir.Write("bin/bank2.bin", "old2");
    // The second target is a folder, so its rename fails after the first has succeeded.
    std::filesystem::remove(dir.File("bin/bank2.bin"));
    std::filesystem::create_directories(dir.File("bin/bank2.bin/x"));
    EXPECT_THROW(Write_Files_Together({{dir.File("bin/bank1.bin"), "new1"},
                                       {dir.File("bin/bank2.bin"), "new2"}}),
                 FileError);
    EXPECT_EQ(dir.Read("bin/bank1.bin"), "old1");
    EXPECT_THROW(Write_File_Replacing(dir.File("nofolder/x.xml"), "x"), FileError);
}

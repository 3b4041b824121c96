// The quick check may only call a text well-formed when the strict reader agrees. Each input is
// tried three ways: as raw bytes; as a list of XML fragments put together; and as the plan of a
// document whose elements always nest, filled with legal and illegal pieces. Random bytes are
// seldom well-formed, so the last two are what bring the search to documents that the quick check
// accepts, and to the borders of what it accepts.
#include "common/FileError.h"
#include "common/XmlDocument.h"
#include "common/XmlQuickCheck.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

template <size_t N>
std::string_view Pick(const std::string_view (&list)[N], uint8_t byte)
{
    return list[byte % N];
}

// Pieces of markup, text and character encodings, legal and not.
constexpr std::string_view Fragments[] = {
    "<a", "<b", "<a:b", "<_1", ">", "/>", "</a>", "</b>", "</a:b>", "</_1>", "</a >", " ",
    "\t", "\r\n", "\n", "x='1'", "y=\"2\"", " z = '3'", "x", "=", "'", "\"", "text", "&amp;",
    "&lt;", "&gt;", "&apos;", "&quot;", "&#65;", "&#x41;", "&#x10FFFF;", "&#0;", "&#xD800;",
    "&#xFFFE;", "&#9;", "&#x110000;", "&", ";", "#", "<!--", "-->", "--", "-", "<?pi", "<?xml",
    "<?XML", "<?xml-x", "?>", "?", "<![CDATA[", "]]>", "]]", "]", "[", "<!DOCTYPE a>", "<",
    "\xEF\xBB\xBF", "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD", "\xEF\xBF\xBE",
    "\xEF\xBF\xBF", "\xED\xA0\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xF4\x90\x80\x80", "\xC3", "\x80",
    "\xFF", "\x7F", "\xC2\x80", "\0"sv, "\x01", "\x0B", "\x0C", "\x1F",
    ":", ".", "-", "_", "9", "xmlns='u'", "xml:lang='en'", "<\xC3\xA9", " \xC3\xA9='1'",
};

constexpr std::string_view Names[] = {"a", "b", "a:b", "_1", "x.y-z", ":c", "A9", "a\xC3\xA9", "1a", "-a", "xml"};

// Text for content, attribute values, comments, instructions and CDATA: mostly harmless.
constexpr std::string_view Texts[] = {
    "t", " ", "\r\n", "\t", "&amp;", "&lt;", "&gt;", "&apos;", "&quot;", "&#65;", "&#x10FFFF;",
    "&#xD7FF;", "&#xE000;", "&#xFFFD;", "&#x10000;", "\xC3\xA9", "\xE6\x97\xA5", "\xF0\x9F\x98\x80",
    "\xEF\xBF\xBD", "\x7F", "\xC2\x80", ">", "]", "]]", "-", "?", "'", "\"", "/", "=", "!",
    // and a few of what must not pass somewhere
    "<", "&", "]]>", "--", "?>", "&#0;", "&#xFFFE;", "&foo;", "&#X41;", "\x01", "\xC3", "\xED\xA0\x80",
    "\xEF\xBF\xBF", "\xC0\x80", "\0"sv,
};

constexpr std::string_view Targets[] = {"pi", "p:q", "xml", "XML", "xMl", "xml-x", "xmlx", "x"};

class Document_Plan {
public:
    Document_Plan(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}

    std::string Build()
    {
        if (Next() % 4 == 0) out_ += "\xEF\xBB\xBF";
        Misc();
        Open();
        while (p_ < end_ && !open_.empty()) Step();
        while (!open_.empty()) Close();
        Misc();
        return out_;
    }

private:
    uint8_t Next() { return p_ < end_ ? *p_++ : 0; }

    void Text(size_t count)
    {
        for (size_t i = 0; i < count; ++i) out_ += Pick(Texts, Next());
    }

    void Misc()
    {
        switch (Next() % 4) {
        case 1: out_ += " \n"; break;
        case 2: Comment(); break;
        case 3: Instruction(); break;
        }
    }

    void Comment()
    {
        out_ += "<!--";
        Text(Next() % 4);
        out_ += "-->";
    }

    void Instruction()
    {
        out_ += "<?";
        out_ += Pick(Targets, Next());
        if (Next() % 2) out_ += ' ';
        Text(Next() % 4);
        out_ += "?>";
    }

    void Open()
    {
        std::string_view name = Pick(Names, Next());
        out_ += '<';
        out_ += name;
        for (size_t n = Next() % 4; n > 0; --n) {
            out_ += Next() % 8 ? " " : "\n";
            out_ += Pick(Names, Next());
            out_ += Next() % 4 ? "=" : " = ";
            char quote = Next() % 4 ? '"' : '\'';
            out_ += quote;
            Text(Next() % 4);
            out_ += quote;
        }
        if (Next() % 3 == 0) {
            out_ += "/>";
            return;
        }
        out_ += '>';
        open_.push_back(std::string(name));
    }

    void Close()
    {
        out_ += "</" + open_.back() + (Next() % 8 ? ">" : " >");
        open_.pop_back();
    }

    void Step()
    {
        switch (Next() % 8) {
        case 0: Open(); break;
        case 1: Close(); break;
        case 2: Comment(); break;
        case 3: Instruction(); break;
        case 4:
            out_ += "<![CDATA[";
            Text(Next() % 4);
            out_ += "]]>";
            break;
        case 5: out_ += Pick(Fragments, Next()); break;
        default: Text(1 + Next() % 4); break;
        }
    }

    const uint8_t* p_;
    const uint8_t* end_;
    std::string out_;
    std::vector<std::string> open_;
};

std::string Put_Together(const uint8_t* data, size_t size)
{
    std::string text;
    for (size_t i = 0; i < size; ++i) text += Pick(Fragments, data[i]);
    return text;
}

void Check(std::string_view text)
{
    if (!Surely_Well_Formed(text)) return;
    try {
        Check_Well_Formed(text, "fuzz.xml");
    } catch (const FileError& e) {
        std::fprintf(stderr, "quick check accepted what the strict reader refuses: %s\n", e.what());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Check(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(Put_Together(data, size));
    Check(Document_Plan(data, size).Build());
    return 0;
}

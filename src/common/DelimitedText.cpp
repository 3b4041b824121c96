/*
 * Splits delimited text into rows of fields by moving a cursor through it, and writes rows back,
 * quoting fields where needed. Parse_Delimited starts each row with one empty field. It reads a
 * quoted stretch only at the start of a field, and otherwise adds characters until a separator
 * opens a new field or a line break ends the row.
 */
#include "common/DelimitedText.h"

namespace {

struct Reader {
    std::string_view text;
    size_t at = 0;

    bool Done() const { return at >= text.size(); }
    char Peek() const { return text[at]; }

    // A quoted field: everything up to the quote that is not doubled.
    void Quoted(std::string& field)
    {
        ++at;
        while (!Done()) {
            char c = text[at++];
            if (c != '"') {
                field += c;
            } else if (!Done() && Peek() == '"') {
                field += '"';
                ++at;
            } else {
                // The closing quote ends only the quoted part; characters after it, up to the
                // separator, join the same field, so "ab"c reads as abc. An unclosed quote runs to
                // the end of the text.
                return;
            }
        }
    }

    // True when a line break ended the row.
    bool End_Of_Line()
    {
        if (Done()) return false;
        if (Peek() == '\r') {
            ++at;
            // CR LF counts as a single break.
            if (!Done() && Peek() == '\n') ++at;
            return true;
        }
        if (Peek() == '\n') {
            ++at;
            return true;
        }
        return false;
    }
};

bool Needs_Quotes(const std::string& field, char separator)
{
    return field.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string::npos;
}

}  // namespace

Cell_Block Parse_Delimited(std::string_view text, char separator)
{
    Cell_Block block;
    Reader in{text};
    // The loop stops as soon as the text is used up, so a final line break adds no row; an empty
    // line in the middle gives a row with one empty field, so "a\n\nb" reads as three rows.
    while (!in.Done()) {
        std::vector<std::string> row(1);
        bool field_start = true;
        for (;;) {
            if (field_start && !in.Done() && in.Peek() == '"') in.Quoted(row.back());
            field_start = false;
            if (in.Done() || in.End_Of_Line()) break;
            char c = in.text[in.at++];
            if (c == separator) {
                // A separator at the end of a line still opens a field, so "a," gives the two
                // fields "a" and "".
                row.emplace_back();
                field_start = true;
            } else {
                row.back() += c;
            }
        }
        block.push_back(std::move(row));
    }
    return block;
}

std::string To_Delimited(const Cell_Block& block, char separator, std::string_view line_end)
{
    std::string out;
    for (const std::vector<std::string>& row : block) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) out += separator;
            if (!Needs_Quotes(row[i], separator)) {
                out += row[i];
                continue;
            }
            out += '"';
            for (char c : row[i]) out += c == '"' ? std::string("\"\"") : std::string(1, c);
            out += '"';
        }
        out += line_end;
    }
    return out;
}

/*
 * Checks the rows of a publish or subscribe table in order and reports the first failing row as a
 * Topic_Error holding the catalogue id of its message and, for a position, the upper limit;
 * Topic_Error_Message turns that into the text shown. Column checks apply only to shown columns,
 * the timer check whenever the table has an on-timer column.
 */
#include "topics/TopicChecks.h"

#include "common/TextRules.h"
#include "texts/TextCatalogue.h"

#include <algorithm>

namespace {

// The catalogue texts of one table's checks.
struct Check_Texts {
    int no_type, int_dimension, float_dimension, dimension, position, template_text;
};

const Check_Texts Publish_Texts = {752, 753, 754, 755, 756, 778};
const Check_Texts Subscribe_Texts = {757, 758, 759, 760, 761, 780};
constexpr int Text_Time = 789;
constexpr int Text_Error_Row = 751;

std::string Upper_Trimmed(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Trim_Text(s);
}

// A cell that is no number reads as -1, the fallback given, which fails every range below.
int Number(const Table& table, int col, int row) { return Text_To_Int(table.Cell(col, row), -1); }

// The text of the Dimension check that fails for this type, or 0.
int Dimension_Error(const std::string& type, int dimension, const Check_Texts& texts)
{
    // INT takes 1, 2, 4 or 8 and FLOAT 4 or 8; any other type, the empty one included, only needs
    // 1 or more. So INT with 3 returns int_dimension.
    if (type == "INT")
        return dimension == 1 || dimension == 2 || dimension == 4 || dimension == 8
                   ? 0
                   : texts.int_dimension;
    if (type == "FLOAT") return dimension == 4 || dimension == 8 ? 0 : texts.float_dimension;
    return dimension >= 1 ? 0 : texts.dimension;
}

std::optional<Topic_Error> Check_Row(const Table& table, Topic_Table which, int r)
{
    const Topic_Column_Numbers col = Column_Numbers(which);
    const Check_Texts& texts = which == Topic_Table::Publish ? Publish_Texts : Subscribe_Texts;
    const int size = which == Topic_Table::Publish ? Byte_IN : Byte_OUT;
    const std::string type = Upper_Trimmed(table.Cell(col.data_type, r));
    // Checks stop at the first failure, in this order: type, dimension, position, template, time.
    if (table.Shown(col.data_type) && type.empty()) return Topic_Error{r, texts.no_type};
    if (table.Shown(col.dimension))
        if (int text = Dimension_Error(type, Number(table, col.dimension, r), texts))
            return Topic_Error{r, text};
    if (table.Shown(col.position)) {
        int position = Number(table, col.position, r);
        // Positions run 0..size - 1 and the message carries size - 1: with a size of 16, position
        // 16 fails and reports 15.
        if (position < 0 || position >= size) return Topic_Error{r, texts.position, size - 1};
    }
    if (table.Shown(col.template_col) &&
        Error_In_Topic_Template(Trim_Text(table.Cell(col.template_col, r))))
        return Topic_Error{r, texts.template_text};
    if (col.on_timer && Upper_Trimmed(table.Cell(col.on_timer, r)) == "Y") {
        int time = Number(table, col.time, r);
        if (time < 1 || time > 999'999'999) return Topic_Error{r, Text_Time};
    }
    return std::nullopt;
}

}  // namespace

bool Error_In_Topic_Template(std::string_view text)
{
    // An odd count of '$' leaves a pair unclosed: "$a$" passes, "$a" fails.
    return std::count(text.begin(), text.end(), '$') % 2 != 0;
}

std::optional<Topic_Error> Controllo_dati(const Table& table, Topic_Table which)
{
    const int rows = Listed_Rows(table);
    for (int r = 1; r <= rows; ++r)
        if (std::optional<Topic_Error> error = Check_Row(table, which, r)) return error;
    return std::nullopt;
}

std::string Topic_Error_Message(const Topic_Error& error)
{
    std::string message = Text(Text_Error_Row) + std::to_string(error.row) + Text(error.text);
    // The message is the row text, the row number, the check's text and, when set, the limit; only
    // the position check passes a limit here.
    if (error.limit >= 0) message += std::to_string(error.limit);
    return message;
}

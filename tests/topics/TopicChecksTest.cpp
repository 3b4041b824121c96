/*
 * Tests Controllo_dati, which checks a publish or subscribe topic table, and Topic_Error_Message,
 * which turns its result into text. Put fills a row through Column_Numbers, so the tests do not
 * rely on where each table keeps its columns. Message reduces a check to its message or "pass".
 * The cases pin which value each data type accepts, the range of a position, the template check,
 * the timer rule and the order in which the rules are tried. They also show which rows are
 * examined: up to the first blank topic, and up to the last row of a full table.
 */
#include "topics/TopicChecks.h"
#include "topics/TopicTables.h"

#include <gtest/gtest.h>

namespace {

// One publish or subscribe row from its topic, data type, dimension, position and template;
// publish rows may add OnTimer and Time.
void Put(Table& t, Topic_Table which, int r, const char* type, const char* dim, const char* pos,
         const char* tmpl = "$VALUE$", const char* on_timer = "", const char* time = "")
{
    // The two tables keep their columns in different places. A zero on_timer means the table has
    // no timer column, so subscribe rows skip the last two cells.
    const Topic_Column_Numbers c = Column_Numbers(which);
    // A non-blank topic, so the row counts as listed and is checked.
    t.Set_Cell(c.topic, r, "t/" + std::to_string(r));
    t.Set_Cell(c.data_type, r, type);
    t.Set_Cell(c.dimension, r, dim);
    t.Set_Cell(c.position, r, pos);
    t.Set_Cell(c.template_col, r, tmpl);
    if (c.on_timer) {
        t.Set_Cell(c.on_timer, r, on_timer);
        t.Set_Cell(c.time, r, time);
    }
}

std::string Message(const Table& t, Topic_Table which)
{
    // An empty optional means every listed row passed.
    std::optional<Topic_Error> e = Controllo_dati(t, which);
    return e ? Topic_Error_Message(*e) : "pass";
}

}  // namespace

TEST(TopicChecks, EveryPublishRuleAndItsMessage)
{
    struct Case {
        const char *type, *dim, *pos, *tmpl, *on_timer, *time;
        const char* message;
    };
    // The data type is trimmed and case does not matter. Int takes 1, 2, 4 or 8, Float takes 4 or
    // 8, and String needs more than 0. A position must be 0 to 1439, and a blank one fails. With
    // OnTimer set, 999999999 is the largest time that passes.
    const Case cases[] = {
        {"Int", "2", "10", "$VALUE$", "Y", "5000", "pass"},
        {"", "2", "10", "", "", "", "Error row 1!! [MQTT Publish] Data Type must be selected"},
        {"   ", "2", "10", "", "", "", "Error row 1!! [MQTT Publish] Data Type must be selected"},
        {"Int", "3", "0", "", "", "",
         "Error row 1!! [MQTT Publish] Dimension must be equal to 1 or 2 or 4 or 8"},
        {" int ", "8", "0", "", "", "", "pass"},
        {"Float", "2", "0", "", "", "",
         "Error row 1!! [MQTT Publish] Dimension must be equal to 4 or 8"},
        {"FLOAT", "8", "0", "", "", "", "pass"},
        {"String", "0", "0", "", "", "",
         "Error row 1!! [MQTT Publish] Dimension must be major of 0"},
        {"String", "", "0", "", "", "",
         "Error row 1!! [MQTT Publish] Dimension must be major of 0"},
        {"Base64", "x2", "0", "", "", "", "pass"},  // "x2" is hexadecimal 2
        {"Int", "1", "1439", "", "", "", "pass"},
        {"Int", "1", "1440", "", "", "",
         "Error row 1!! [MQTT Publish] Position must be beetween 0 and 1439"},
        {"Int", "1", "", "", "", "",
         "Error row 1!! [MQTT Publish] Position must be beetween 0 and 1439"},
        {"Int", "1", "-1", "", "", "",
         "Error row 1!! [MQTT Publish] Position must be beetween 0 and 1439"},
        {"Int", "1", "0", "$VALUE", "", "",
         "Error row 1!! [MQTT Publish] Template not Correct, Check the Keywords"},
        {"Int", "1", "0", "$a$ $b$ $", "", "",
         "Error row 1!! [MQTT Publish] Template not Correct, Check the Keywords"},
        {"Int", "1", "0", "$VALUE$$VALUE$", "", "", "pass"},
        {"Int", "1", "0", "no keyword", "", "", "pass"},
        {"Int", "1", "0", "", " y ", "0",
         "Error row 1!! [MQTT Publish] Time(ms) must be between 1 and 1000000000"},
        {"Int", "1", "0", "", "Y", "",
         "Error row 1!! [MQTT Publish] Time(ms) must be between 1 and 1000000000"},
        {"Int", "1", "0", "", "Y", "1000000000",
         "Error row 1!! [MQTT Publish] Time(ms) must be between 1 and 1000000000"},
        {"Int", "1", "0", "", "Y", "999999999", "pass"},
        {"Int", "1", "0", "", "N", "", "pass"},
        // Checks run in order: the data type is reported before a bad position.
        {"", "3", "5000", "$", "Y", "0", "Error row 1!! [MQTT Publish] Data Type must be selected"},
    };
    for (const Case& c : cases) {
        // Each case uses a fresh table with only row 1 filled, so the message always names row 1.
        Table t = Make_Topic_Table(Topic_Table::Publish);
        Put(t, Topic_Table::Publish, 1, c.type, c.dim, c.pos, c.tmpl, c.on_timer, c.time);
        EXPECT_EQ(Message(t, Topic_Table::Publish), c.message)
            << c.type << "|" << c.dim << "|" << c.pos << "|" << c.tmpl << "|" << c.time;
    }
}

TEST(TopicChecks, SubscribeMessagesAndTheRowsThatAreChecked)
{
    Table t = Make_Topic_Table(Topic_Table::Subscribe);
    // Rows 1 to 11 are valid, so the error for row 12 shows that checking goes past the first row
    // and reports the right row number.
    for (int r = 1; r <= 11; ++r) Put(t, Topic_Table::Subscribe, r, "Int", "4", "0");
    Put(t, Topic_Table::Subscribe, 12, "", "4", "0");
    EXPECT_EQ(Message(t, Topic_Table::Subscribe),
              "Error row 12!! [MQTT Subscribe] Data Type must be selected");

    // Put overwrites row 12. Each step mends the last fault and breaks the next rule, which walks
    // through the checks in order.
    Put(t, Topic_Table::Subscribe, 12, "Float", "1", "0");
    EXPECT_EQ(Message(t, Topic_Table::Subscribe),
              "Error row 12!! [MQTT Subscribe] Dimension must be equal to 4 or 8");
    // The "$" template is also wrong, but the position is reported first.
    Put(t, Topic_Table::Subscribe, 12, "Int", "4", "1440", "$");
    EXPECT_EQ(Message(t, Topic_Table::Subscribe),
              "Error row 12!! [MQTT Subscribe] Position must be beetween 0 and 1439");
    Put(t, Topic_Table::Subscribe, 12, "Int", "4", "0", "$");
    EXPECT_EQ(Message(t, Topic_Table::Subscribe),
              "Error row 12!! [MQTT Subscribe] Template not Correct, Check the Keywords");

    // A blank topic ends the list: a bad row after it is never examined.
    t.Set_Cell(1, 5, "  ");
    // Topic column 1 of row 5 is only blanks. That ends the list, so row 12, still failing its
    // template, is never checked.
    EXPECT_EQ(Message(t, Topic_Table::Subscribe), "pass");
    // The empty table passes.
    EXPECT_EQ(Message(Make_Topic_Table(Topic_Table::Subscribe), Topic_Table::Subscribe), "pass");
}

TEST(TopicChecks, TheLastOfAFullTableIsChecked)
{
    Table t = Make_Topic_Table(Topic_Table::Publish);
    // Every one of the Topic_Rows rows is filled, so no blank topic ends the list early.
    for (int r = 1; r <= Topic_Rows; ++r) Put(t, Topic_Table::Publish, r, "Int", "4", "0");
    EXPECT_EQ(Message(t, Topic_Table::Publish), "pass");
    Put(t, Topic_Table::Publish, Topic_Rows, "Int", "5", "0");
    // The row number in the message shows that Topic_Rows is 1024 and that the last row is
    // checked.
    EXPECT_EQ(Message(t, Topic_Table::Publish),
              "Error row 1024!! [MQTT Publish] Dimension must be equal to 1 or 2 or 4 or 8");
}

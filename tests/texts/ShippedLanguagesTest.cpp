// The language files and flag images shipped in lang/ (copied to LANGUAGE/ beside the programs):
// every language gives every default id a text of its own, keeps the blanks that join texts at
// run time, and English.lng gives back exactly the built-in defaults.
#include "common/FileWriter.h"
#include "texts/DefaultTexts.h"
#include "texts/TextCatalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path Lang_Dir = fs::path(TEST_FIXTURES).parent_path().parent_path() / "lang";

const std::string Languages[] = {"English", "Italiano", "Deutsch", "Fran\xC3\xA7" "ais",
                                 "Espa\xC3\xB1" "ol"};

std::string Lang_File(const std::string& name) { return (Lang_Dir / name).string(); }

bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The defaults with every listed id emptied, then the language applied: an id the file does not
// set stays empty, since the reader never sets an empty text.
TextCatalogue Only_The_File(const std::string& language)
{
    TextCatalogue c;
    c.Fill_Default_Texts();
    for (const DefaultText& d : Default_Texts()) c.Set(d.id, "");
    c.Load_Language_File(Lang_File(language + ".lng"));
    return c;
}

std::set<std::string> Stems_With(const std::string& extension)
{
    std::set<std::string> stems;
    for (const fs::directory_entry& e : fs::directory_iterator(Lang_Dir))
        if (e.path().extension() == extension) stems.insert(e.path().stem().string());
    return stems;
}

TEST(ShippedLanguages, FolderHoldsTheLanguagesAndAFlagForEach)
{
    ASSERT_TRUE(fs::is_directory(Lang_Dir)) << Lang_Dir;
    std::set<std::string> languages(std::begin(Languages), std::end(Languages));
    EXPECT_EQ(Stems_With(".lng"), languages);
    languages.insert("DefaultFlag");
    EXPECT_EQ(Stems_With(".bmp"), languages);
}

class ShippedLanguage : public testing::TestWithParam<std::string> {};

TEST_P(ShippedLanguage, IsUtf8WithMarkAndCrLfLines)
{
    std::string bytes = Read_File(Lang_File(GetParam() + ".lng"));
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    for (size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at byte " << i;
}

TEST_P(ShippedLanguage, SetsEveryDefaultIdAndKeepsItsOuterBlanks)
{
    TextCatalogue c = Only_The_File(GetParam());
    for (const DefaultText& d : Default_Texts()) {
        const std::string english = d.text;
        const std::string& text = c.Text(d.id);
        ASSERT_FALSE(text.empty()) << "id " << d.id << " is missing";
        EXPECT_NE(text.find_first_not_of(" \t"), std::string::npos) << "id " << d.id << " is blank";
        EXPECT_TRUE(!Blank(english.front()) || Blank(text.front())) << "id " << d.id << ": " << text;
        EXPECT_TRUE(!Blank(english.back()) || Blank(text.back())) << "id " << d.id << ": " << text;
    }
}

TEST_P(ShippedLanguage, SetsNoIdBeyondTheDefaults)
{
    TextCatalogue c = Only_The_File(GetParam());
    std::set<int> listed;
    for (const DefaultText& d : Default_Texts()) listed.insert(d.id);
    for (int id = 0; id < TextCatalogue::Size; ++id) {
        if (listed.contains(id)) continue;
        ASSERT_EQ(c.Text(id), " ") << "id " << id;
    }
}

// The places a message fills with values (%1 to %9): a translation that drops one loses a file
// name or a cause, one that adds one shows a bare "%3".
std::set<char> Places(const std::string& text)
{
    std::set<char> places;
    for (size_t i = text.find('%'); i != std::string::npos && i + 1 < text.size();
         i = text.find('%', i + 1))
        if (text[i + 1] >= '1' && text[i + 1] <= '9') places.insert(text[i + 1]);
    return places;
}

TEST_P(ShippedLanguage, KeepsThePlacesForValues)
{
    TextCatalogue c = Only_The_File(GetParam());
    for (const DefaultText& d : Default_Texts())
        EXPECT_EQ(Places(c.Text(d.id)), Places(d.text)) << "id " << d.id << ": " << c.Text(d.id);
}

INSTANTIATE_TEST_SUITE_P(All, ShippedLanguage, testing::ValuesIn(Languages));

TEST(ShippedLanguages, EnglishGivesBackExactlyTheDefaults)
{
    TextCatalogue defaults;
    defaults.Fill_Default_Texts();
    TextCatalogue english = Only_The_File("English");
    for (int id = 0; id < TextCatalogue::Size; ++id)
        ASSERT_EQ(english.Text(id), defaults.Text(id)) << "id " << id;
}

uint32_t Le(const std::string& b, size_t at, int size)
{
    uint32_t v = 0;
    for (int k = size - 1; k >= 0; --k) v = v << 8 | static_cast<unsigned char>(b[at + k]);
    return v;
}

class ShippedFlag : public testing::TestWithParam<std::string> {};

TEST_P(ShippedFlag, IsA24BitBmpOf48By32)
{
    std::string b = Read_File(Lang_File(GetParam() + ".bmp"));
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b.substr(0, 2), "BM");
    EXPECT_EQ(Le(b, 2, 4), b.size());
    EXPECT_GE(Le(b, 14, 4), 40u);                           // BITMAPINFOHEADER or later
    EXPECT_EQ(static_cast<int32_t>(Le(b, 18, 4)), 48);      // width
    EXPECT_EQ(Le(b, 22, 4), 32u);                           // height, rows bottom-up
    EXPECT_EQ(Le(b, 26, 2), 1u);                            // planes
    EXPECT_EQ(Le(b, 28, 2), 24u);                           // bits per pixel
    EXPECT_EQ(Le(b, 30, 4), 0u);                            // uncompressed
    EXPECT_GE(b.size(), Le(b, 10, 4) + 48u * 3u * 32u);     // all rows present (144 bytes, no pad)
}

INSTANTIATE_TEST_SUITE_P(All, ShippedFlag,
                         testing::Values("English", "Italiano", "Deutsch", "Fran\xC3\xA7" "ais",
                                         "Espa\xC3\xB1" "ol", "DefaultFlag"));

}  // namespace

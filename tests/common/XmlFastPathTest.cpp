// The files the product writes itself must pass the quick check, or every load of them pays for
// the strict reader again. Texts with every character that needs care are written through the
// real writers.
#include "common/AppSettings.h"
#include "common/FileWriter.h"
#include "common/XmlDocument.h"
#include "common/XmlQuickCheck.h"
#include "params/ParameterSet.h"
#include "params/ParGenFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

const char* Awkward_Text = " a<b>&c\"d'e ]]> Bühne 日本 \xF0\x9F\x98\x80 \r\n\tline\r";

void Expect_Fast_Path(const std::string& path)
{
    std::string bytes = Read_File(path);
    EXPECT_TRUE(Surely_Well_Formed(bytes)) << path;
    EXPECT_NO_THROW(Check_Well_Formed(bytes, path)) << path;
}

TEST(XmlFastPath, ParameterFileAsWritten)
{
    TempDir dir;
    ParameterSet set = ParameterSet::Defaults();
    set.Set_Text(Par::TLS_Server_Auth_Certificate, "-----BEGIN-----\nAB<&>\"'\n-----END-----\n");
    set.Set_Text(Par::MQTT_Password, Awkward_Text);
    set.Set_Text(Par::WiFi_SSID, "\x01 broken \xC3 UTF-8 \xEF\xBF\xBF");  // made safe by the writer
    Save_Parameters(set, dir.File("ParGen.xml"));
    Expect_Fast_Path(dir.File("ParGen.xml"));
}

TEST(XmlFastPath, SettingsFileAsWritten)
{
    TempDir dir;
    AppSettings settings;
    settings.Active_Project_Name = Awkward_Text;
    settings.Language_Name = "Italiano";
    Save_Setting(settings, dir.File("Quorvex.xml"));
    Expect_Fast_Path(dir.File("Quorvex.xml"));
}

// The golden project and the sample projects that ship with the program.
TEST(XmlFastPath, GoldenAndSampleProjectFiles)
{
    for (const char* name : {"ParGen.xml", "MQTT_Set_Topic.xml", "DMX_Default_Values.xml"})
        Expect_Fast_Path(std::string(TEST_FIXTURES) + "/image/golden/" + name);
    const std::filesystem::path samples = std::filesystem::path(TEST_FIXTURES) / "../../examples";
    if (!std::filesystem::exists(samples)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(samples))
        if (entry.path().extension() == ".xml") Expect_Fast_Path(entry.path().string());
}

// The large project that the build is timed on.
TEST(XmlFastPath, BenchmarkProject)
{
    const std::string writer = std::string(TEST_BIN_DIR) + "/bench_build";
    if (!std::filesystem::exists(writer)) GTEST_SKIP() << "bench_build was not built";
    TempDir dir;
    ASSERT_EQ(std::system((writer + " --write-project " + dir.path).c_str()), 0);
    for (const char* name : {"ParGen.xml", "MQTT_Set_Topic.xml", "DMX_Default_Values.xml"})
        Expect_Fast_Path(dir.File(name));
}

}  // namespace

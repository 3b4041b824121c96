// Any bytes as ParGen.xml, through what cfg5210-cli check runs on it: the reader and the
// parameter screen's confirmation checks, and the readers of the two DMX settings that the
// other editors take from it. What the reader took must come back through a save.
#include "FuzzFiles.h"

#include "common/FileError.h"
#include "common/XmlSafeText.h"
#include "dmx/DmxTable.h"
#include "params/ParGenFile.h"
#include "params/ParameterChecks.h"
#include "params/ParameterFileCheck.h"
#include "texts/TextCatalogue.h"
#include "topics/TopicFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The check path gives the message of the first failing check, and nothing when all pass.
void Check(const ParameterSet& set, const std::string& path)
{
    std::optional<int> failed = Controllo_Dati(set);
    std::optional<std::string> message = Check_Parameter_File(path);
    if (failed.has_value() != message.has_value()) std::abort();
    if (failed && *message != Text(*failed)) std::abort();
}

// The file the screen would write for these values reads back as the same values, but for
// what XML cannot carry (which the writer replaces).
void Round_Trip(const ParameterSet& set)
{
    ParameterSet expected = set;
    for (Par p : All_Parameters())
        expected.Set_Stored(p, Xml_Safe_Text(set.Stored(p)));
    const std::string again_path = Fuzz_File("again.xml");
    Save_Parameters(set, again_path);
    ParameterSet again = Load_Parameters(again_path);
    if (again == expected) return;
    for (Par p : All_Parameters())
        if (again.Stored(p) != expected.Stored(p))
            std::fprintf(stderr, "%s: \"%s\" came back as \"%s\"\n", Info(p).name,
                         expected.Stored(p).c_str(), again.Stored(p).c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Fuzz_File("ParGen.xml");
    Put_File(path, std::string_view(reinterpret_cast<const char*>(data), size));
    ParameterSet set;
    try {
        set = Load_Parameters(path);
    } catch (const FileError&) {
        return 0;
    }
    Check(set, path);
    int channels = Read_DMX_Channels(path);
    if (channels < 1 || channels > DMX_Max_Channels) std::abort();
    Read_DMX_Type(path);
    Round_Trip(set);
    return 0;
}

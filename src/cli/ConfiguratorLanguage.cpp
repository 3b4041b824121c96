#include "cli/ConfiguratorLanguage.h"

#include "common/ApplicationFolder.h"
#include "common/AppSettings.h"
#include "texts/TextCatalogue.h"

void Load_Configurator_Language()
{
    std::string exe_dir = Executable_Dir();
    AppSettings settings = Peek_Setting(exe_dir + "/Quorvex.xml");
    Load_Language(Texts(), exe_dir + "/LANGUAGE", settings.Language_Name);
}

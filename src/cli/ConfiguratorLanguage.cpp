/*
 * Reads the workspace settings file and loads the texts of the language named there from the
 * workspace's languages folder.
 */
#include "cli/ConfiguratorLanguage.h"

#include "common/WorkspaceLayout.h"
#include "common/AppSettings.h"
#include "texts/TextCatalogue.h"

void Load_Configurator_Language()
{
    const Workspace_Layout layout = Workspace_Layout::Of_This_Program();
    AppSettings settings = Peek_Setting(layout.Settings_File());
    Load_Language(Texts(), layout.Languages(), settings.Language_Name);
}

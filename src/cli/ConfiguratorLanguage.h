#pragma once

// Loads the texts of the configurator's language, so that the editors' messages read as the
// configurator shows them: the language its settings file in the workspace names, English
// when there is none.
void Load_Configurator_Language();

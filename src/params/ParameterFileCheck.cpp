/*
 * Loads the file by the reader's rules, runs the screen's checks, and returns the catalogue text
 * of the first failure.
 */
#include "params/ParameterFileCheck.h"

#include "params/ParGenFile.h"
#include "params/ParameterChecks.h"
#include "texts/TextCatalogue.h"

std::optional<std::string> Check_Parameter_File(const std::string& path)
{
    std::optional<int> failed = Controllo_Dati(Load_Parameters(path));
    if (!failed) return std::nullopt;
    return Text(*failed);
}

#include "app/QtScreens.h"

#include "app/TFAbout.h"
#include "app/TFNew_Project.h"
#include "app/TFOpenConf.h"
#include "app/TFQuorvexoFirmWare.h"
#include "params/TFParGen.h"

QtScreens::QtScreens(const std::string& app_dir)
{
    FQuorvexoFirmWare = std::make_unique<TFQuorvexoFirmWare>(app_dir);
    FParGen = std::make_unique<TFParGen>();
    FNew_Project = std::make_unique<TFNew_Project>();
    FOpenConf = std::make_unique<TFOpenConf>();
    FAbout = std::make_unique<TFAbout>();
    FQuorvexoFirmWare->Attach_Screens(this);
}

// The screens go in the reverse order of their creation, the main screen last.
QtScreens::~QtScreens() = default;

#include "app/QtScreens.h"

#include "app/TFAbout.h"
#include "app/TFNew_Project.h"
#include "app/TFOpenConf.h"
#include "app/TFQuorvexoFirmWare.h"
#include "app/TFSoftOptions.h"
#include "common/ProjectWorkspace.h"
#include "dmx/TFDMXDefVal.h"
#include "params/TFParGen.h"
#include "topics/TFMQTT_Set_Topic.h"
#include "topics/TFTopicTemplate.h"
#include "update/TFBoot.h"

QtScreens::QtScreens(const std::string& app_dir)
{
    FQuorvexoFirmWare = std::make_unique<TFQuorvexoFirmWare>(app_dir);
    FParGen = std::make_unique<TFParGen>();
    FNew_Project = std::make_unique<TFNew_Project>();
    FOpenConf = std::make_unique<TFOpenConf>();
    FAbout = std::make_unique<TFAbout>();
    FSoftOptions = std::make_unique<TFSoftOptions>();
    FMQTT_Set_Topic = std::make_unique<TFMQTT_Set_Topic>();
    FBoot = std::make_unique<TFBoot>();
    FTopicTemplate = std::make_unique<TFTopicTemplate>();
    FDMXDefVal = std::make_unique<TFDMXDefVal>();
    FMQTT_Set_Topic->Attach(FTopicTemplate.get(), &FQuorvexoFirmWare->Settings());
    FDMXDefVal->Attach(&FQuorvexoFirmWare->Settings());
    FBoot->Attach(&FQuorvexoFirmWare->Settings());
    FSoftOptions->Attach(&FQuorvexoFirmWare->Settings(), Workspace().Languages);
    FSoftOptions->Change_Language = [main = FQuorvexoFirmWare.get()] { main->Change_Language(); };
    FQuorvexoFirmWare->Attach_Screens(this);
}

// The screens go in the reverse order of their creation, the main screen last.
QtScreens::~QtScreens() = default;

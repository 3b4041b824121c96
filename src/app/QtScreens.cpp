/*
 * Owns the main screen and the lazily made screens, and wires each lazy screen to the main
 * screen's settings when it is first made.
 */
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
    : FQuorvexoFirmWare(std::make_unique<TFQuorvexoFirmWare>(app_dir)),
      FSoftOptions([this](TFSoftOptions& options) {
          // These lambdas run at first use, after construction, so FQuorvexoFirmWare is already
          // made.
          options.Attach(&FQuorvexoFirmWare->Settings(), Workspace().Languages);
          options.Change_Language = [main = FQuorvexoFirmWare.get()] { main->Change_Language(); };
      }),
      FMQTT_Set_Topic([this](TFMQTT_Set_Topic& topics) {
          // Dereferencing FTopicTemplate makes the template screen if it is not made yet.
          topics.Attach(&*FTopicTemplate, &FQuorvexoFirmWare->Settings());
      }),
      FBoot([this](TFBoot& boot) { boot.Attach(&FQuorvexoFirmWare->Settings()); }),
      FDMXDefVal([this](TFDMXDefVal& dmx) { dmx.Attach(&FQuorvexoFirmWare->Settings()); })
{
    // Runs last, once every member is built, handing the main screen this collection.
    FQuorvexoFirmWare->Attach_Screens(this);
}

// The screens go in the reverse order of their declaration, the main screen last.
QtScreens::~QtScreens() = default;

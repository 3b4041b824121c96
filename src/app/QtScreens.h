#pragma once
// Every screen of the configurator, kept until the end. The main screen is made first: its
// creation sets up the workspace, the settings and the texts that the other screens read when
// they are made, which is the first time each is used.
#include "app/QtLazyScreen.h"

#include <memory>
#include <string>

class TFQuorvexoFirmWare;
class TFParGen;
class TFNew_Project;
class TFOpenConf;
class TFAbout;
class TFSoftOptions;
class TFMQTT_Set_Topic;
class TFTopicTemplate;
class TFDMXDefVal;
class TFBoot;

class QtScreens {
public:
    explicit QtScreens(const std::string& app_dir);
    ~QtScreens();

    std::unique_ptr<TFQuorvexoFirmWare> FQuorvexoFirmWare;
    QtLazyScreen<TFParGen> FParGen;
    QtLazyScreen<TFNew_Project> FNew_Project;
    QtLazyScreen<TFOpenConf> FOpenConf;
    QtLazyScreen<TFAbout> FAbout;
    QtLazyScreen<TFSoftOptions> FSoftOptions;
    QtLazyScreen<TFMQTT_Set_Topic> FMQTT_Set_Topic;
    QtLazyScreen<TFBoot> FBoot;
    QtLazyScreen<TFTopicTemplate> FTopicTemplate;
    QtLazyScreen<TFDMXDefVal> FDMXDefVal;
};

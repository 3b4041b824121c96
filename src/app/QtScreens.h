#pragma once
// Every screen of the configurator, created once in start-up order and kept until the end. The
// main screen comes first: its creation sets up the workspace, the settings and the texts that
// the screens after it read while they are created.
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
    std::unique_ptr<TFParGen> FParGen;
    std::unique_ptr<TFNew_Project> FNew_Project;
    std::unique_ptr<TFOpenConf> FOpenConf;
    std::unique_ptr<TFAbout> FAbout;
    std::unique_ptr<TFSoftOptions> FSoftOptions;
    std::unique_ptr<TFMQTT_Set_Topic> FMQTT_Set_Topic;
    std::unique_ptr<TFBoot> FBoot;
    std::unique_ptr<TFTopicTemplate> FTopicTemplate;
    std::unique_ptr<TFDMXDefVal> FDMXDefVal;
};

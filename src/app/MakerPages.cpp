/*
 * Builds each maker page address from one base server address, read anew on every call.
 */
#include "app/MakerPages.h"

#include "common/ProductIdentity.h"

#include <cstdlib>

std::string Maker_Base_URL()
{
    const char* over = std::getenv("CFG5210_MAKER_URL");
    // An unset or empty override falls back to Maker_URL; trailing slashes are then stripped, so
    // "h//" becomes "h".
    std::string url = over != nullptr && *over != '\0' ? over : Maker_URL;
    // Every page address is appended with its own leading slash.
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

std::string Home_Page_Address()
{
    return Maker_Base_URL() + "/HOME/default.asp?frompg=" + SW_Code;
}

std::string Maker_Address_Shown()
{
    std::string url = Maker_Base_URL();
    size_t scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(scheme + 3);
}

std::string Download_Page_Address()
{
    return Maker_Base_URL() + "/Home/download/download.asp#" + Device_Model;
}

std::string Version_Query_Address()
{
    return Maker_Base_URL() + "/home/download/GetversionSW.asp?nomesw=" + SW_Code;
}

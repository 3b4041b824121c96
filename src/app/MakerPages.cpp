#include "app/MakerPages.h"

#include "app/ProductIdentity.h"

std::string Home_Page_Address()
{
    return std::string(Maker_URL) + "/HOME/default.asp?frompg=" + SW_Code;
}

std::string Maker_Address_Shown()
{
    std::string url = Maker_URL;
    size_t scheme = url.find("://");
    return scheme == std::string::npos ? url : url.substr(scheme + 3);
}

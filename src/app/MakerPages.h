#pragma once
// The addresses of the maker's web pages that the screens open.
#include <string>

// The maker's server without a trailing slash: CFG5210_MAKER_URL when it is set and not empty,
// otherwise the address built in. Read at every call, so a mirror or a test server can stand in
// for the maker's own server without a new build.
std::string Maker_Base_URL();

// The home page, telling the server which configurator sent the visitor.
std::string Home_Page_Address();

// The maker's web address as the screens show it: the server without its scheme.
std::string Maker_Address_Shown();

// The page from which the newest configurator for this device is downloaded.
std::string Download_Page_Address();

// The page that answers with the newest version of this configurator, as "VER. n.nnn".
std::string Version_Query_Address();

#pragma once
// The addresses of the maker's web pages that the screens open.
#include <string>

// The home page, telling the server which configurator sent the visitor.
std::string Home_Page_Address();

// The maker's web address as the screens show it: the server without its scheme.
std::string Maker_Address_Shown();

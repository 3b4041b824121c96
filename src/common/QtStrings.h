#pragma once
// Core texts are UTF-8 std::string; widgets take QString. The conversion happens here only.
#include <QString>

#include <string>

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

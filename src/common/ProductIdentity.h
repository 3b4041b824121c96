#pragma once
// The fixed identity of this product, shown on every screen.
inline constexpr const char* SW_Code = "CFG5210";
inline constexpr const char* SW_Desc = "DMX / MQTT - Converter";
inline constexpr const char* Title_Text = "Velmora - Configurator CFG5210 - DMX / MQTT ";
inline constexpr const char* SW_Version = "1.000";
inline constexpr const char* Device_Model = "GWD5210";
// The name the desktop knows the configurator by: its menu entry, icon and metadata.
inline constexpr const char* Desktop_Id = "com.velmora.cfg5210";
// The maker's web server, set at build time.
inline constexpr const char* Maker_URL = CFG_MAKER_URL;

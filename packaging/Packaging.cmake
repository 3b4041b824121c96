# Installing the configurator as a desktop application (cmake --install) and its Debian package
# (cpack -G DEB). Installed layout, under the prefix (/usr in the package):
#   lib/cfg5210/         the programs, the per-user marker, and LANGUAGE -> ../../share/cfg5210/LANGUAGE
#   bin/                 cfg5210 and cfg5210-cli, links to the programs
#   share/cfg5210/       the shipped language files and flags
#   share/applications/, share/metainfo/, share/icons/hicolor/   the menu entry, its metadata, the icon
# The programs find their shipped files beside themselves (links are followed), and the marker
# sends every user's work to $XDG_DATA_HOME/cfg5210 (common/WorkspaceLayout.h).
if(NOT CFG_BUILD_GUI)
  return()  # the package is the desktop application; the screens are part of it
endif()

set(cfg_programs_dir lib/cfg5210)
set(cfg_pack_dir ${CMAKE_SOURCE_DIR}/packaging)
set(cfg_pack_build ${CMAKE_BINARY_DIR}/packaging)

# The version the programs show is the package's version, and the name the configurator gives
# the desktop names its menu entry, icon and metadata.
function(cfg_identity name variable)
  file(STRINGS ${CMAKE_SOURCE_DIR}/src/common/ProductIdentity.h line REGEX " ${name} = ")
  string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
  set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()
cfg_identity(SW_Version CFG_SW_VERSION)
cfg_identity(Desktop_Id CFG_DESKTOP_ID)
set(cfg_app_id ${CFG_DESKTOP_ID})

install(TARGETS cfg5210 cfg5210-cli RUNTIME DESTINATION ${cfg_programs_dir})
if(TARGET Ethernet_Update)
  install(TARGETS Ethernet_Update RUNTIME DESTINATION ${cfg_programs_dir})
endif()
install(FILES ${cfg_pack_dir}/per-user-workspace DESTINATION ${cfg_programs_dir})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/lang/ DESTINATION share/cfg5210/LANGUAGE)

# Relative links, made here and installed as links, so they hold under any prefix.
file(MAKE_DIRECTORY ${cfg_pack_build}/bin ${cfg_pack_build}/programs)
foreach(program cfg5210 cfg5210-cli)
  file(CREATE_LINK ../${cfg_programs_dir}/${program} ${cfg_pack_build}/bin/${program} SYMBOLIC)
  install(FILES ${cfg_pack_build}/bin/${program} DESTINATION bin)
endforeach()
file(CREATE_LINK ../../share/cfg5210/LANGUAGE ${cfg_pack_build}/programs/LANGUAGE SYMBOLIC)
install(FILES ${cfg_pack_build}/programs/LANGUAGE DESTINATION ${cfg_programs_dir})

# The menu entry and its AppStream metadata.
configure_file(${cfg_pack_dir}/cfg5210.desktop.in ${cfg_pack_build}/${cfg_app_id}.desktop @ONLY)
install(FILES ${cfg_pack_build}/${cfg_app_id}.desktop DESTINATION share/applications)
configure_file(${cfg_pack_dir}/cfg5210.metainfo.xml.in
               ${cfg_pack_build}/${cfg_app_id}.metainfo.xml @ONLY)
install(FILES ${cfg_pack_build}/${cfg_app_id}.metainfo.xml DESTINATION share/metainfo)

# The icon: the product's artwork from the screens, drawn at the theme's usual sizes.
set(cfg_icon_svg ${CMAKE_SOURCE_DIR}/src/app/icons/logo.svg)
set(cfg_icon_sizes 16 22 24 32 48 64 128 256)
add_executable(cfg_render_icon ${cfg_pack_dir}/RenderIcon.cpp)
target_link_libraries(cfg_render_icon PRIVATE Qt6::Gui)
set(cfg_icon_pngs "")
foreach(size IN LISTS cfg_icon_sizes)
  list(APPEND cfg_icon_pngs ${cfg_pack_build}/icons/${size}x${size}/${cfg_app_id}.png)
endforeach()
add_custom_command(OUTPUT ${cfg_icon_pngs}
  COMMAND cfg_render_icon ${cfg_icon_svg} ${cfg_pack_build}/icons ${cfg_app_id} ${cfg_icon_sizes}
  DEPENDS cfg_render_icon ${cfg_icon_svg}
  COMMENT "Drawing the desktop icons")
add_custom_target(cfg_icons ALL DEPENDS ${cfg_icon_pngs})
foreach(size IN LISTS cfg_icon_sizes)
  install(FILES ${cfg_pack_build}/icons/${size}x${size}/${cfg_app_id}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${cfg_icon_svg} DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${cfg_app_id}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cfg5210)
set(CPACK_PACKAGE_VERSION ${CFG_SW_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VENDOR Velmora)
set(CPACK_PACKAGE_CONTACT "CFG5210 maintainers <cfg5210@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configurator for the CFG5210 DMX / MQTT converter")
set(CPACK_PACKAGE_DESCRIPTION
  "Prepares the configuration of a DMX / MQTT converter (MQTT broker and topics, wired and\n"
  "Wi-Fi addressing, TLS, NTP, DMX line and channel defaults), compiles it into the device's\n"
  "memory images and hands them to the updater. Includes the command-line companion\n"
  "cfg5210-cli. Each user works in a workspace of their own under ~/.local/share/cfg5210.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CFG_MAKER_URL})
# The libraries come from the programs themselves; the SVG support Qt loads as a plugin (the
# screens' icons) does not show among them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded at run time, so the library scan cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libcurl4")
set(CPACK_STRIP_FILES ON)
include(CPack)

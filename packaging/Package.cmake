# Installation and the Debian package (cpack -G DEB in the build folder), included at the end of the
# top CMakeLists.txt. The program goes to bin, its data folder to share/vkusnella, with a desktop entry,
# AppStream metainfo, icons, a manual page and the documents Debian expects.
set(VK_PACKAGE_CONTACT "Vkusnella developers <dev@vkusnella.ru>")
set(VK_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vkusnella)

install(TARGETS vkusnella RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compilers' notes, as Debian's own strip step does.
install(CODE "set(VK_OBJCOPY \"${CMAKE_OBJCOPY}\")
    set(VK_BINARY_PATHS \"${CMAKE_INSTALL_BINDIR}/vkusnella;${VK_PRINT_MODULE_PATH}\")")
install(
    CODE [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(path ${VK_BINARY_PATHS})
            execute_process(COMMAND "${VK_OBJCOPY}" --remove-section=.comment
                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${path}" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]])
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vkusnella)
foreach(size 16 24 32 48 64 128 256)
    install(FILES assets/icon/vkusnella-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vkusnella.png)
endforeach()
install(FILES assets/icon/vkusnella.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/${VK_PACKAGE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/copyright DESTINATION ${VK_DOC_DIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME vkusnella)

# Compressed as Debian compresses them: at the highest level, without a name or a time inside.
set(packed ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packed})
foreach(pair "packaging/vkusnella.1=vkusnella.1.gz" "packaging/changelog=changelog.gz")
    string(REGEX REPLACE "=.*" "" source "${pair}")
    string(REGEX REPLACE "^[^=]*=" "" packed_name "${pair}")
    add_custom_command(
        OUTPUT ${packed}/${packed_name}
        COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/${source} > ${packed}/${packed_name}
        DEPENDS ${CMAKE_SOURCE_DIR}/${source}
        VERBATIM)
    list(APPEND packed_files ${packed}/${packed_name})
endforeach()
add_custom_target(vk_packed_documents ALL DEPENDS ${packed_files})
install(FILES ${packed}/vkusnella.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packed}/changelog.gz DESTINATION ${VK_DOC_DIR})

# The desktop entry names the program by its installed path, wherever the prefix is at install time.
install(CODE "set(VK_DESKTOP_TEMPLATE \"${CMAKE_SOURCE_DIR}/packaging/${VK_PACKAGE_ID}.desktop.in\")
    set(VK_DESKTOP_NAME ${VK_PACKAGE_ID}.desktop)
    set(VK_WM_CLASS ${VK_WM_CLASS})")
install(
    CODE [[
    file(READ "${VK_DESKTOP_TEMPLATE}" entry)
    string(REPLACE "@BINDIR@" "${CMAKE_INSTALL_PREFIX}/bin" entry "${entry}")
    string(REPLACE "@WMCLASS@" "${VK_WM_CLASS}" entry "${entry}")
    set(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/${VK_DESKTOP_NAME}")
    file(WRITE "${destination}" "${entry}")
    message(STATUS "Installing: ${destination}")
]])

# What the package depends on beyond the libraries the program links (found by dpkg-shlibdeps): the
# package of each library the music player opens at run time, as the build found it (the media
# layer's list), at the version its shlibs file asks for.
set(VK_PACKAGE_DEPENDS "")
find_program(VK_DPKG_QUERY dpkg-query)
foreach(library ${VK_RUNTIME_LIBRARY_FILES})
    if(NOT VK_DPKG_QUERY)
        message(WARNING "Without dpkg the package cannot name the package of ${library}")
        continue()
    endif()
    execute_process(
        COMMAND ${VK_DPKG_QUERY} -S ${library}
        OUTPUT_VARIABLE owner
        RESULT_VARIABLE failed
        ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR NOT owner MATCHES "^([^:, ]+)(:[^:]+)?: ")
        message(FATAL_ERROR "No installed package holds ${library}, which the program opens at run time")
    endif()
    set(package ${CMAKE_MATCH_1})
    # A shlibs line reads "<library> <soname version> <dependency>", e.g.
    # "libSDL2_mixer-2.0 0 libsdl2-mixer-2.0-0 (>= 2.6.2+dfsg)".
    get_filename_component(file_name ${library} NAME)
    string(REGEX REPLACE "\\.so\\..*" "" stem "${file_name}")
    execute_process(COMMAND ${VK_DPKG_QUERY} --control-show ${package} shlibs OUTPUT_VARIABLE shlibs
                    ERROR_QUIET)
    if(shlibs MATCHES "(^|\n)${stem} [^ \n]+ ([^\n]+)")
        list(APPEND VK_PACKAGE_DEPENDS "${CMAKE_MATCH_2}")
    else()
        execute_process(COMMAND ${VK_DPKG_QUERY} -W -f=\${Version} ${package} OUTPUT_VARIABLE version)
        list(APPEND VK_PACKAGE_DEPENDS "${package} (>= ${version})")
    endif()
endforeach()
# Qt's own texts in Russian (qtbase_ru.qm), which the program loads at start-up.
list(APPEND VK_PACKAGE_DEPENDS qt6-translations-l10n)
list(JOIN VK_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# For the package check: the files the program opens at run time.
list(JOIN VK_RUNTIME_LIBRARY_FILES "\n" runtime_files)
file(WRITE ${CMAKE_BINARY_DIR}/runtime-libraries.txt "${runtime_files}\n")

# The font substitutes are recommended, not required: the program runs, in other faces, without any
# of them. tools/deb-packages.txt lists them in its block headed "# Fonts", which ends at the first
# comment after its packages.
file(STRINGS tools/deb-packages.txt lines)
set(in_fonts FALSE)
set(fonts "")
foreach(line ${lines})
    if(line MATCHES "^# Fonts")
        set(in_fonts TRUE)
    elseif(line MATCHES "^#" AND fonts)
        set(in_fonts FALSE)
    elseif(in_fonts AND line MATCHES "^[a-z0-9][-+.a-z0-9]*$")
        list(APPEND fonts ${line})
    endif()
endforeach()
if(NOT fonts)
    message(FATAL_ERROR "tools/deb-packages.txt has no \"# Fonts\" block")
endif()
list(JOIN fonts ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
# ALSA's default device reaches the desktop's sound server through that server's own ALSA plugin:
# PipeWire's, or PulseAudio's in libasound2-plugins (which the pulseaudio package depends on).
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", pipewire-alsa | libasound2-plugins")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vkusnella)
set(CPACK_PACKAGE_CONTACT ${VK_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "restaurant menu with recipes and a dish cost calculator")
set(CPACK_PACKAGE_DESCRIPTION
    [[
Vkusnella shows the menu of the restaurant «Вкуснелла»: sixteen dishes in four
categories (first courses, second courses, salads, desserts), each with a
photograph, its ingredients and how to prepare it.

Type the price of each ingredient and the number of portions, and the program
works out the dish's budget. The bill adds up the budgets per category and in
total, and shows the dining hall chosen by its picture. Background music plays
and can be switched between three tracks or stopped.

The interface is in Russian. Nothing is saved between runs.]])
set(CPACK_PACKAGE_HOMEPAGE_URL https://vkusnella.ru/)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The debug symbols stay in the build folder's program; the installed one is stripped.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)

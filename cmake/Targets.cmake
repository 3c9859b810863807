# How a folder becomes a target.

# The build lays out a complete program folder here; installing copies it.
set(TESSA_PROGRAM_DIR ${PROJECT_BINARY_DIR}/program)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${TESSA_PROGRAM_DIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN")

# What nearly every file with a widget includes. It only shortens the build: files still include what they use.
set(TESSA_PRECOMPILED <algorithm> <array> <functional> <map> <memory> <optional> <span> <string> <vector>
                      <QApplication> <QKeyEvent> <QLabel> <QLineEdit> <QPointer> <QScrollBar> <QWidget>)

# Every source and header in and below the current folder.
function(tessa_sources result)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS *.cpp *.h)
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# tessa_add_layer(<target> STATIC|SHARED [QT] USES <targets>...)
# Headers are included by their path from the root of the project. QT is for folders that hold widgets.
function(tessa_add_layer target kind)
    cmake_parse_arguments(PARSE_ARGV 2 arg "QT" "" "USES")
    tessa_sources(sources)
    add_library(${target} ${kind} ${sources})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${arg_USES})
    if(arg_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        target_link_libraries(${target} PUBLIC Qt6::Widgets)
        if(target STREQUAL tessa_kit)
            target_precompile_headers(${target} PRIVATE ${TESSA_PRECOMPILED})
        else()
            target_precompile_headers(${target} REUSE_FROM tessa_kit)
        endif()
    endif()
endfunction()

# `cmake --install build --prefix DIR` makes a program folder that can be moved anywhere.

install(TARGETS tessa tessa32 tessa_platform RUNTIME DESTINATION . LIBRARY DESTINATION .)
install(DIRECTORY ${TESSA_PROGRAM_DIR}/resource ${TESSA_PROGRAM_DIR}/sound ${TESSA_PROGRAM_DIR}/help
        DESTINATION . OPTIONAL)

# Saved games and rankings live inside the puzzle files, so one that exists is never replaced.
install(CODE "set(built [[${TESSA_PROGRAM_DIR}]])")
install(CODE [[
    file(GLOB_RECURSE puzzles RELATIVE "${built}" "${built}/パズル/*")
    foreach(puzzle IN LISTS puzzles)
        if(NOT EXISTS "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${puzzle}")
            cmake_path(GET puzzle PARENT_PATH folder)
            file(INSTALL "${built}/${puzzle}" DESTINATION "${CMAKE_INSTALL_PREFIX}/${folder}" MESSAGE_NEVER)
        endif()
    endforeach()
]])

# Targets that check the code itself rather than build it, made when the tools are installed:
#   format        clang-format rewrites every C++ file in place with the tree's .clang-format
#   format-check  fails when a file differs from what clang-format would make of it
#   tidy          clang-tidy, with the tree's .clang-tidy, over the game's sources in src/,
#                 from this build's compile_commands.json; fails on any finding
set(code_folders src tools tests bench fuzz)
set(code_patterns "")
foreach(folder ${code_folders})
  list(APPEND code_patterns ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE code_files CONFIGURE_DEPENDS ${code_patterns})

find_program(PARVOLT_CLANG_FORMAT NAMES clang-format clang-format-14)
if(PARVOLT_CLANG_FORMAT)
  add_custom_target(format
    COMMAND ${PARVOLT_CLANG_FORMAT} -i ${code_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Formatting the C++ files with clang-format" VERBATIM)
  add_custom_target(format-check
    COMMAND ${PARVOLT_CLANG_FORMAT} --dry-run --Werror ${code_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the C++ files' format with clang-format" VERBATIM)
else()
  message(STATUS "clang-format not found: no format and format-check targets")
endif()

find_program(PARVOLT_CLANG_TIDY NAMES clang-tidy clang-tidy-14)
if(PARVOLT_CLANG_TIDY)
  file(GLOB_RECURSE tidy_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp)
  set(header_filter "^${PROJECT_SOURCE_DIR}/src/")
  file(GLOB_RECURSE src_headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h)

  # One check per source file, each leaving a stamp: the build runs them in parallel and checks
  # again only what a changed source, header or configuration may affect.
  set(tidy_stamps "")
  foreach(source ${tidy_sources})
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${source})
    string(REPLACE "/" "." stamp_name ${name})
    set(stamp ${PROJECT_BINARY_DIR}/tidy-${stamp_name}.stamp)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${PARVOLT_CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet --warnings-as-errors=*
              --header-filter=${header_filter} ${source}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${source} ${src_headers} ${PROJECT_SOURCE_DIR}/.clang-tidy
      COMMENT "clang-tidy ${name}" VERBATIM)
    list(APPEND tidy_stamps ${stamp})
  endforeach()
  add_custom_target(tidy DEPENDS ${tidy_stamps})
else()
  message(STATUS "clang-tidy not found: no tidy target")
endif()

# The compiler warnings for the project's own code, in one list. parvolt_use_warnings() turns
# them on for the targets of the calling folder and its subfolders; the top-level folders of our
# own code call it, so that code built from elsewhere keeps its own warnings.
set(PARVOLT_WARNINGS
  -Wall
  -Wextra
  -Wpedantic
  -Wshadow
  -Wconversion
  -Wsign-conversion
  -Wold-style-cast
  -Wnon-virtual-dtor
  -Woverloaded-virtual
  -Wsuggest-override
)

function(parvolt_use_warnings)
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${PARVOLT_WARNINGS}>")
  # Off by default, so that a newer compiler's new warning never breaks a player's build.
  if(PARVOLT_WERROR)
    add_compile_options(-Werror)
  endif()
endfunction()

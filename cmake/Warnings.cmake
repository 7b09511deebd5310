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

# TEMPORARY: the renderer and the host are being reworked, and their remaining findings of
# these warnings are fixed with that work; until then they are reported but do not fail a
# PARVOLT_WERROR build. Remove this list once src/graphics, src/host and their tests are clean.
set(PARVOLT_WARNINGS_NOT_YET_ERRORS
  -Wno-error=shadow
  -Wno-error=conversion
  -Wno-error=float-conversion
  -Wno-error=sign-conversion
  -Wno-error=old-style-cast
  -Wno-error=non-virtual-dtor
  -Wno-error=overloaded-virtual
  -Wno-error=suggest-override
)

function(parvolt_use_warnings)
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${PARVOLT_WARNINGS}>")
  # Off by default, so that a newer compiler's new warning never breaks a player's build.
  if(PARVOLT_WERROR)
    add_compile_options(-Werror "$<$<COMPILE_LANGUAGE:CXX>:${PARVOLT_WARNINGS_NOT_YET_ERRORS}>")
  endif()
endfunction()

# Every project target is built with the same strict warning set.
function(lumicor_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra)
  endif()
endfunction()

if(MSVC)
  # The sources are UTF-8 (texts with "°", "µ", ...); Windows' own headers leave std::min alone.
  add_compile_options(/utf-8)
  add_compile_definitions(NOMINMAX)
endif()

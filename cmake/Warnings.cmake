# Every project target is built with the same strict warning set.
function(lumicor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

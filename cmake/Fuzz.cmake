# The fuzz build (-DTAVRIN_FUZZ=ON, clang only; scripts/fuzz.sh sets it up): all
# our code with libFuzzer's coverage and AddressSanitizer/UndefinedBehaviorSanitizer.
option(TAVRIN_FUZZ "Build the libFuzzer targets in fuzz/ (clang)" OFF)
if(TAVRIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TAVRIN_FUZZ needs clang (CXX=clang++)")
  endif()
  # clang 14's "function" check cannot assemble some of our coroutines
  # ("Cannot represent a difference across sections"); the other checks stay.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

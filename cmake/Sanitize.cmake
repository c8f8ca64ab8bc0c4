if(TAVRIN_SANITIZE)
  if(EMSCRIPTEN)
    # UndefinedBehaviorSanitizer alone on WebAssembly: it is what finds 32-bit shifts,
    # overflows and misaligned reads there. Emscripten's AddressSanitizer flags the
    # word-at-a-time string functions of its own libc (strlcpy) reading past a string's end.
    add_compile_options(-fsanitize=undefined -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=undefined)
  else()
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

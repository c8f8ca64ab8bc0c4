// Under node the program sees the shell's environment, as a desktop program does
// (emscripten starts it with a made-up one).
Module['preRun'] = [].concat(Module['preRun'] || [], function() { Object.assign(ENV, process.env); });

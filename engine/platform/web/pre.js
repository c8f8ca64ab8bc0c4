// Runs before the game: the save folder is IndexedDB (IDBFS), read into memory
// before main so the game finds the player's records where it left them.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("save");
  FS.syncfs(true, function (error) {
    if (error) console.warn("[warning] The saved game could not be read from IndexedDB; starting from what is here");
    removeRunDependency("save");
  });
});

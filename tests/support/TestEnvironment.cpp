// Sets the environment every test program runs in, before any test starts:
// the build's Resources, a save folder of its own (never the player's real
// one) and SDL's dummy drivers, unless the caller chose otherwise.
#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten/em_asm.h>
#endif

namespace {

std::string ProgramName() {
#ifdef __EMSCRIPTEN__
  // Under node /proc/self/exe is node itself: the program is the script it runs.
  char name[256] = "";
  EM_ASM({ stringToUTF8(require("path").basename(process.argv[1] || "", ".js"), $0, $1); }, name, sizeof name);
  return name;
#else
  std::error_code ec;
  return std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
#endif
}

struct TestEnvironment {
  TestEnvironment() {
    const std::string program = ProgramName();
    const std::string dataDir = std::string(TAVRIN_TEST_DATA_ROOT) + "/" + (program.empty() ? "tests" : program);
    setenv("TAVRIN_RESOURCES", TAVRIN_TEST_RESOURCES, 0);
    setenv("TAVRIN_DATA_DIR", dataDir.c_str(), 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

const TestEnvironment g_environment;

}  // namespace

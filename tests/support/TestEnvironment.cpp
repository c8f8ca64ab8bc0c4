// Sets the environment every test program runs in, before any test starts:
// the build's Resources, a save folder of its own (never the player's real
// one) and SDL's dummy drivers, unless the caller chose otherwise.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct TestEnvironment {
  TestEnvironment() {
    std::error_code ec;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
    const std::string dataDir = std::string(TAVRIN_TEST_DATA_ROOT) + "/" + (program.empty() ? "tests" : program);
    setenv("TAVRIN_RESOURCES", TAVRIN_TEST_RESOURCES, 0);
    setenv("TAVRIN_DATA_DIR", dataDir.c_str(), 0);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

const TestEnvironment g_environment;

}  // namespace

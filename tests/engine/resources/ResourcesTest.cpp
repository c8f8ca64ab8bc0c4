// Where the shipped assets are looked for when nobody says.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

/// Runs with TAVRIN_RESOURCES unset (or set to `value`) and from another working folder, then puts both back.
class Surroundings {
 public:
  explicit Surroundings(std::optional<std::string> value) : folder_(fs::current_path()) {
    if (const char* old = std::getenv("TAVRIN_RESOURCES")) old_ = old;
    value ? setenv("TAVRIN_RESOURCES", value->c_str(), 1) : unsetenv("TAVRIN_RESOURCES");
    fs::current_path(fs::temp_directory_path());
  }
  ~Surroundings() {
    old_ ? setenv("TAVRIN_RESOURCES", old_->c_str(), 1) : unsetenv("TAVRIN_RESOURCES");
    fs::current_path(folder_);
  }
  Surroundings(const Surroundings&) = delete;
  Surroundings& operator=(const Surroundings&) = delete;

 private:
  fs::path folder_;
  std::optional<std::string> old_;
};

TEST(Resources, TheFolderIsTheVariablesOrTheOneBesideOrAboveTheProgramFromAnyWorkingFolder) {
  {
    Surroundings s("/somewhere/Resources");
    EXPECT_EQ(engine::Resources().Root(), fs::path("/somewhere/Resources"));
  }
  // Test programs live in the build tree's tests/ folder, one below its Resources, as the tools do.
  const fs::path program = fs::read_symlink("/proc/self/exe");
  Surroundings s(std::nullopt);
  EXPECT_EQ(engine::Resources().Root(), program.parent_path().parent_path() / "Resources");
}

}  // namespace

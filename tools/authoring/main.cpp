// tavrin-author: the level designers' command-line tool.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <set>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "game/content/AES.h"
#include "game/data/tables/TablesRepository.h"
#include "tools/authoring/ChapterImport.h"
#include "tools/authoring/ContentValidator.h"
#include "tools/authoring/Inspect.h"
#include "tools/authoring/LevelTableImport.h"
#include "tools/authoring/Publish.h"

using namespace Tavrin;
using Ossel::AESEncryption::AES;

namespace {

// Returns the exit code so that a command can end with `return Fail(...)`. The message goes to
// stderr, which keeps it out of the results printed on stdout.
int Fail(const std::string& message) {
  std::cerr << "error: " << message << "\n";
  return 1;
}

// The enemy kinds that have a template: the rows of the shipped enemy table.
std::set<int> EnemyIds(const std::string& resourcesFolder) {
  engine::Resources resources;
  // With no folder given, the root that Resources picks by itself stays in use.
  if (!resourcesFolder.empty()) resources.SetRoot(resourcesFolder);
  const auto text = resources.LoadText("Data/Enemies");
  // Both callers run inside main's try block, so this ends as an error message and exit code 1.
  if (!text) throw std::runtime_error("no Data/Enemies in " + resources.Root().string());
  std::set<int> ids;
  for (const auto& e : Data::ParseTable<Data::EnemyBaseData>(*text, "Data/Enemies").items) ids.insert(e.id);
  return ids;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"tavrin-author: imports and checks the game's content"};
  // Zero is allowed so that a bare call reaches the help text below. At most one subcommand runs,
  // which is what lets several of them bind their options to the same variables.
  app.require_subcommand(0, 1);
  bool quiet = false;
  app.add_flag("--quiet", quiet, "print warnings and errors only");

  // `out` is a folder for import-chapter and publish, but the index file itself for write-world.
  std::string source, out, info = "Info";
  auto* importChapter = app.add_subcommand(
      "import-chapter", "Import a chapter workbook (.xlsx or CSV folder) as an enciphered chapter file");
  importChapter->add_option("source", source, "the chapter's .xlsx workbook or folder of CSV worksheets")->required();
  importChapter->add_option("--out", out, "folder of the chapter files (MapCache)")->required();
  importChapter->add_option("--info", info, "name of the info worksheet");

  std::string worksheet, dataFile;
  int hero = 0;
  bool bow = false;
  auto* importLevels = app.add_subcommand("import-levels", "Import a level table worksheet into a data file");
  importLevels->add_option("source", source, "the .xlsx workbook or folder of CSV worksheets")->required();
  importLevels->add_option("--worksheet", worksheet, "the worksheet, e.g. Hero01")->required();
  importLevels->add_option("--data", dataFile, "the data file to update (Heroes.json, Bow.json)")->required();
  auto* heroOption = importLevels->add_option("--hero", hero, "the hero whose table it is");
  // Giving both --bow and --hero is refused while parsing; giving neither is caught later, when
  // the command runs.
  importLevels->add_flag("--bow", bow, "the table is the file's own (the wall's bow)")->excludes(heroOption);

  std::string version;
  int versionCode = 0, chapters = 0;
  std::vector<std::string> links;
  std::string linkBase;
  auto* writeWorld = app.add_subcommand("write-world", "Write the enciphered world index");
  writeWorld->add_option("--out", out, "the index file to write (MapCache/world.json)")->required();
  writeWorld->add_option("--version", version, "the content set's version label")->required();
  writeWorld->add_option("--version-code", versionCode, "the content set's version number");
  // Links are positional: the first --link is chapter 1, the second chapter 2. They cannot be
  // combined with --chapters or --link-base, so the index has one source of addresses.
  auto* linkOption = writeWorld->add_option("--link", links, "download address of chapter 1, 2, ... (repeat)");
  writeWorld->add_option("--chapters", chapters, "number of chapters, with --link-base")->excludes(linkOption);
  writeWorld->add_option("--link-base", linkBase, "addresses are {base}/{n}.json")->excludes(linkOption);

  std::string file;
  auto* inspect = app.add_subcommand("inspect", "Decipher a content file and print its JSON");
  inspect->add_option("file", file, "a world index or chapter file, shipped or downloaded")->required();

  std::string folder, resourcesFolder;
  auto* validate = app.add_subcommand("validate", "Check a content set; exits non-zero on any problem");
  validate->add_option("dir", folder, "folder with world.json, 1.json, 2.json, ...")->required();
  validate->add_option("--resources", resourcesFolder, "the Resources folder with Data/Enemies (default: the game's)");

  std::string baseUrl;
  auto* publish = app.add_subcommand(
      "publish", "Make a content release folder for any static web server: chapters, index, manifest, remote value");
  publish->add_option("content", source, "folder of chapter01, chapter02, ... (CSV folders or .xlsx workbooks)")
      ->required();
  publish->add_option("--version", version, "the release's version label")->required();
  publish->add_option("--version-code", versionCode, "the release's version number");
  publish->add_option("--base-url", baseUrl, "the address the release folder will be served from")->required();
  publish->add_option("--out", out, "the release folder to make (new or empty)")->required();
  publish->add_option("--resources", resourcesFolder, "the Resources folder with Data/Enemies (default: the game's)");

  // The macro returns from main on a parse error or a help request, so the code below sees
  // arguments that passed the checks declared above.
  CLI11_PARSE(app, argc, argv);
  // Has to follow the parsing, which sets `quiet`, and precede the commands, whose progress
  // messages it silences. Results written to std::cout are not affected.
  if (quiet) engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  if (app.get_subcommands().empty()) {
    std::puts(app.help().c_str());
    return 0;
  }

  try {
    // A subcommand converts to true when it was named on the command line, so one branch of this
    // chain runs.
    if (*importChapter) {
      auto reader = Authoring::OpenSpreadsheet(source);
      const Content::Chapter chapter = Authoring::ImportChapter(*reader, info);
      const auto path = AES::SaveChapterToProjectFolder(chapter, out);
      // The save reports failure by an empty path, not by an exception, so it needs its own check;
      // write-world does the same.
      if (path.empty()) return Fail("the chapter file could not be written");
      engine::Log::Info("Saved chapter {0} with level {1}!", chapter.basic.id, chapter.levels.size());
      std::cout << path.string() << "\n";
    } else if (*importLevels) {
      // 0 stands for "no hero given", so an explicit --hero 0 is refused as well.
      if (!bow && hero == 0) return Fail("say whose table it is: --hero ID or --bow");
      auto reader = Authoring::OpenSpreadsheet(source);
      const auto sheet = reader->Read(worksheet);
      if (!sheet) return Fail("the spreadsheet has no worksheet " + worksheet);
      // An empty hero id selects the data file's own level table, as for the bow; otherwise the id
      // picks the hero's entry.
      Authoring::ImportLevelTable(*sheet, {dataFile, bow ? std::nullopt : std::optional<int>(hero)});
    } else if (*writeWorld) {
      Content::WorldInfo world{version, versionCode, links};
      // With --chapters 3 this appends {base}/1.json to {base}/3.json. `links` is empty then,
      // since the options exclude each other; with --link, `chapters` stays 0 and the loop adds
      // nothing.
      for (int n = 1; n <= chapters; ++n) world.chapterLinks.push_back(fmt::format("{0}/{1}.json", linkBase, n));
      const auto path = Ossel::AESEncryption::AES::SaveWorldInfoToLocal(world, out);
      if (path.empty()) return Fail("the world index could not be written");
      engine::Log::Info("Saved world {0}", world.ToString());
      std::cout << path.string() << "\n";
    } else if (*inspect) {
      std::cout << Authoring::InspectContentFile(file) << "\n";
    } else if (*publish) {
      // The values are matched to PublishOptions by position. Several are strings or paths that
      // convert silently, so a reordering of its fields could still compile and put them in the
      // wrong place.
      const auto release =
          Authoring::PublishRelease({source, version, versionCode, baseUrl, out, EnemyIds(resourcesFolder)});
      // Reached once the release folder is complete, as a failed publish throws. The CORS lines
      // matter because a browser asks the server's permission before sending If-None-Match to
      // another origin, and hides ETag from the page unless it is exposed.
      std::cout << fmt::format(
          "Published content {0}: {1} chapter(s), {2} bytes, in {3}\n"
          "Upload the folder as it is to {4}, then set the remote value world_data_version to:\n  {5}\n"
          "(remote-config.json in the folder holds it)\n"
          "For the browser build on another origin, the server must send CORS headers with these files:\n"
          "  Access-Control-Allow-Origin: <the game's origin, or *>\n"
          "  Access-Control-Allow-Headers: If-None-Match\n"
          "  Access-Control-Expose-Headers: ETag\n",
          version, release.chapters, release.bytes, out, baseUrl, release.worldDataVersion);
    } else if (*validate) {
      // The problems are listed on stdout before the command fails with their count, so one run
      // shows the whole list and a script can rely on the exit code.
      const auto problems = Authoring::ValidateFolder(folder, EnemyIds(resourcesFolder));
      for (const auto& p : problems) std::cout << p.ToString() << "\n";
      if (!problems.empty()) return Fail(fmt::format("{0} problem(s) in {1}", problems.size(), folder));
      std::cout << "Content set " << folder << " is sound\n";
    }
  } catch (const std::exception& e) {
    // Import, publish and file errors thrown by the commands arrive here and become one error line
    // and exit code 1.
    return Fail(e.what());
  }
  return 0;
}

// tavrin-author: the level designers' command-line tool.
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
  CLI::App app{"tavrin-author: imports and checks the game's content"};
  app.require_subcommand(0, 1);
  CLI11_PARSE(app, argc, argv);
  if (app.get_subcommands().empty()) {
    std::puts(app.help().c_str());
  }
  return 0;
}

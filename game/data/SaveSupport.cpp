/*
 * Prints or erases the shared save store and returns an exit code, with the one-argument reset
 * handing standard input and output to the form that does the work.
 */
#include "game/data/SaveSupport.h"

#include <unistd.h>

#include <iostream>
#include <string>

#include "engine/storage/SaveStore.h"

namespace Tavrin::Data {

int SaveSupport::DumpSave(std::ostream& out) {
  // Bytes that are no UTF-8 print as U+FFFD instead of stopping the dump.
  out << engine::SaveStore::Shared().Dump().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  return 0;
}

int SaveSupport::ResetSave(bool yes, std::istream& in, std::ostream& out, bool inputIsTerminal) {
  engine::SaveStore& store = engine::SaveStore::Shared();
  if (!yes) {
    // Checked before the prompt, so a "y" piped in cannot erase the save without the flag.
    if (!inputIsTerminal) {
      out << "Not resetting: no terminal to confirm on; pass --yes to erase the save without asking.\n";
      return 1;
    }
    out << "Erase the player's save in " << store.path().string() << " and start a new player? [y/N] " << std::flush;
    std::string answer;
    // At end of input the answer stays empty, which counts as a refusal.
    std::getline(in, answer);
    // The match is exact: "Yes" or "y " with a trailing space keeps the save.
    if (answer != "y" && answer != "Y" && answer != "yes" && answer != "YES") {
      out << "Kept the save.\n";
      return 1;
    }
  }
  if (!store.DeleteAll()) {
    out << "Could not erase the save in " << store.path().string() << ".\n";
    return 1;
  }
  out << "Erased the save in " << store.path().string() << "; the next start makes a new player.\n";
  return 0;
}

int SaveSupport::ResetSave(bool yes) { return ResetSave(yes, std::cin, std::cout, isatty(STDIN_FILENO) != 0); }

}  // namespace Tavrin::Data

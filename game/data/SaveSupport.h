#pragma once
#include <iosfwd>

namespace Tavrin::Data {

/// Support views of the player's save (the --dump-save and --reset-save flags).
/// Both work on the shared store in its data folder (set --data-dir first).
struct SaveSupport {
  /// Prints every stored record and preference as one JSON object. Returns the exit code (0).
  static int DumpSave(std::ostream& out);
  /// Erases the whole save so the next start makes a new player. Without `yes`
  /// it asks on the terminal first and refuses when there is no terminal to ask.
  /// Returns the exit code: 0 cleared, 1 not confirmed or failed.
  static int ResetSave(bool yes, std::istream& in, std::ostream& out, bool inputIsTerminal);
  /// The same on the process's standard input and output.
  static int ResetSave(bool yes);
};

}  // namespace Tavrin::Data

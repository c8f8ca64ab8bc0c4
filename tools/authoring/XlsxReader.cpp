/*
 * Turns the XML parts of a zipped workbook into cell grids. The constructor reads the
 * relationships, then the sheet list that depends on them, then the shared strings, and keeps the
 * results in memory. Read opens the archive again for one worksheet and resolves its shared text
 * indexes against the stored list. Each part goes through ParseXml, whose handlers carry state
 * from start to text to end events in captured locals. Malformed XML and numbers out of range end
 * in ImportError.
 */
#include "tools/authoring/XlsxReader.h"

#include <expat.h>
#include <fmt/format.h>
#include <zip.h>

#include <charconv>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace Tavrin::Authoring {
namespace {

using Attributes = std::map<std::string, std::string>;

struct ZipCloser {
  // Discarding closes the archive without writing anything back, which fits one opened read-only.
  void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

Zip OpenZip(const std::string& path) {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!z) throw ImportError(fmt::format("{0}: not a readable .xlsx workbook (zip error {1})", path, error));
  return Zip(z);
}

// None covers a missing entry, an unknown size and a short read alike. The constructor goes on
// without shared strings in that case, while for the other parts the callers raise ImportError.
std::optional<std::string> ReadEntry(zip_t* z, const std::string& name) {
  zip_stat_t st;
  if (zip_stat(z, name.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
  zip_file_t* f = zip_fopen(z, name.c_str(), 0);
  if (!f) return std::nullopt;
  std::string data(static_cast<std::size_t>(st.size), '\0');
  const zip_int64_t n = zip_fread(f, data.data(), st.size);
  zip_fclose(f);
  if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) return std::nullopt;
  return data;
}

// A tiny event-driven XML walk over expat.
struct XmlHandlers {
  std::function<void(const std::string&, const Attributes&)> start;
  std::function<void(const std::string&)> end;
  std::function<void(std::string_view)> text;
};

// What the parse hands to expat's callbacks. A handler's exception must not
// unwind through expat: it is kept, the parse stopped, and it is thrown after.
struct XmlWalk {
  XML_Parser parser;
  XmlHandlers& handlers;
  std::exception_ptr failure;
  template <class F>
  static void Guarded(void* user, F&& call) {
    auto& walk = *static_cast<XmlWalk*>(user);
    // Expat may still deliver a callback after it has been told to stop. Ignoring it keeps the
    // first exception and runs no handler on half-finished state.
    if (walk.failure) return;
    try {
      call(walk.handlers);
    } catch (...) {
      walk.failure = std::current_exception();
      XML_StopParser(walk.parser, XML_FALSE);
    }
  }
};

void ParseXml(const std::string& xml, XmlHandlers& h, const std::string& part) {
  const std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                                             &XML_ParserFree);
  XML_Parser p = parser.get();
  XmlWalk walk{p, h, nullptr};
  XML_SetUserData(p, &walk);
  XML_SetElementHandler(
      p,
      [](void* user, const XML_Char* name, const XML_Char** atts) {
        XmlWalk::Guarded(user, [&](XmlHandlers& hh) {
          if (!hh.start) return;
          Attributes a;
          // Expat passes names and values alternately in one array that ends with a null pointer.
          for (int i = 0; atts[i]; i += 2) a[atts[i]] = atts[i + 1];
          hh.start(name, a);
        });
      },
      [](void* user, const XML_Char* name) {
        XmlWalk::Guarded(user, [&](XmlHandlers& hh) {
          if (hh.end) hh.end(name);
        });
      });
  XML_SetCharacterDataHandler(p, [](void* user, const XML_Char* s, int len) {
    XmlWalk::Guarded(user, [&](XmlHandlers& hh) {
      if (hh.text) hh.text(std::string_view(s, static_cast<std::size_t>(len)));
    });
  });
  // The final 1 marks this buffer as the whole document, so an element left open at its end counts
  // as an error.
  const bool ok = XML_Parse(p, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
  // Stopping the parser makes XML_Parse fail too, so the kept exception must be looked at first;
  // otherwise a handler's own message would be replaced by one about malformed XML.
  if (walk.failure) std::rethrow_exception(walk.failure);
  if (!ok)
    throw ImportError(fmt::format("{0}: malformed XML at line {1}: {2}", part, XML_GetCurrentLineNumber(p),
                                  XML_ErrorString(XML_GetErrorCode(p))));
}

// "xl/worksheets/sheet1.xml" from a relationship target of xl/workbook.xml.
std::string PartName(const std::string& target) {
  // Entry names in the zip have no leading slash. "/xl/worksheets/sheet1.xml" is already a full
  // path and loses its slash, while "worksheets/sheet1.xml" is relative to xl/.
  if (target.starts_with('/')) return target.substr(1);
  return "xl/" + target;
}

// A worksheet holds at most 1,048,576 rows and 16,384 columns (up to "XFD").
constexpr int MAX_ROWS = 1'048'576;
constexpr int MAX_COLUMNS = 16'384;

// Column index (from 0) of a cell reference such as "AB12"; -1 when it names no column.
int ColumnOf(const std::string& ref, const std::string& part) {
  int column = 0;
  for (char c : ref) {
    if (c < 'A' || c > 'Z') break;
    // Letters count from A = 1: "AB12" gives 1, then 1 * 26 + 2 = 28, stops at the digit and
    // returns 27. Testing the limit inside the loop keeps a long run of letters from overflowing
    // the int.
    column = column * 26 + (c - 'A' + 1);
    if (column > MAX_COLUMNS) throw ImportError(fmt::format("{0}: cell {1} lies beyond column XFD", part, ref));
  }
  return column - 1;
}

// A whole number from 0 to `max` written in the part, or an ImportError naming it.
std::size_t WholeNumber(const std::string& text, std::size_t max, std::string_view what, const std::string& part) {
  std::size_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // A minus sign does not parse into an unsigned type, and leftover characters, as in "3.5", are
  // refused as well.
  if (ec != std::errc{} || end != text.data() + text.size() || n > max)
    throw ImportError(fmt::format("{0}: {1} \"{2}\" is no whole number from 0 to {3}", part, what, text, max));
  return n;
}

bool EndsWith(const std::string& s, std::string_view tail) { return s.size() >= tail.size() && s.ends_with(tail); }

}  // namespace

XlsxReader::XlsxReader(const std::string& path) : path_(path) {
  Zip z = OpenZip(path);
  const auto workbook = ReadEntry(z.get(), "xl/workbook.xml");
  const auto rels = ReadEntry(z.get(), "xl/_rels/workbook.xml.rels");
  if (!workbook || !rels) throw ImportError(fmt::format("{0}: no workbook inside", path));

  std::map<std::string, std::string> targets;  // relationship id -> part
  XmlHandlers relHandlers;
  relHandlers.start = [&](const std::string& name, const Attributes& a) {
    if (name == "Relationship" && a.count("Id") && a.count("Target")) targets[a.at("Id")] = PartName(a.at("Target"));
  };
  ParseXml(*rels, relHandlers, "xl/_rels/workbook.xml.rels");

  XmlHandlers sheetList;
  sheetList.start = [&](const std::string& name, const Attributes& a) {
    if (name != "sheet" || !a.count("name")) return;
    // The parser does no namespace processing, so the relationship attribute arrives with its
    // prefix, as in "r:id", and any prefix is accepted. A sheet whose id has no known target is
    // left out of the list.
    for (const auto& [key, value] : a)
      if (EndsWith(key, ":id") && targets.count(value)) {
        sheetNames_.push_back(a.at("name"));
        sheetParts_[a.at("name")] = targets[value];
      }
  };
  ParseXml(*workbook, sheetList, "xl/workbook.xml");

  if (const auto strings = ReadEntry(z.get(), "xl/sharedStrings.xml")) {
    bool inText = false;
    int phonetic = 0;  // <rPh> runs are reading aids, not cell text
    XmlHandlers h;
    h.start = [&](const std::string& name, const Attributes&) {
      // Cells refer to shared strings by position, so each <si> adds an entry even if it turns out
      // to have no text; skipping one would shift all later indexes.
      if (name == "si") sharedStrings_.emplace_back();
      if (name == "rPh") ++phonetic;
      if (name == "t" && phonetic == 0) inText = true;
    };
    h.end = [&](const std::string& name) {
      if (name == "t") inText = false;
      if (name == "rPh") --phonetic;
    };
    h.text = [&](std::string_view s) {
      // Text is appended because formatted strings are split over several <t> runs and expat may
      // deliver a single run in pieces.
      if (inText && !sharedStrings_.empty()) sharedStrings_.back() += s;
    };
    ParseXml(*strings, h, "xl/sharedStrings.xml");
  }
}

std::optional<Worksheet> XlsxReader::Read(const std::string& worksheet) {
  const auto part = sheetParts_.find(worksheet);
  if (part == sheetParts_.end()) return std::nullopt;
  Zip z = OpenZip(path_);
  const auto xml = ReadEntry(z.get(), part->second);
  if (!xml)
    throw ImportError(fmt::format("{0}: worksheet {1} is missing its part {2}", path_, worksheet, part->second));

  std::vector<std::vector<std::string>> rows;
  std::string type, value, ref;
  bool capture = false;
  int row = 0;
  XmlHandlers h;
  h.start = [&](const std::string& name, const Attributes& a) {
    if (name == "row") {
      // A row without a number follows the one before it. When numbers jump from 2 to 5, the
      // resize below leaves rows 3 and 4 empty, so row numbers stay those of the spreadsheet.
      row = a.count("r") ? static_cast<int>(WholeNumber(a.at("r"), MAX_ROWS, "row number", part->second)) : row + 1;
      if (row > MAX_ROWS) throw ImportError(fmt::format("{0}: more than {1} rows", part->second, MAX_ROWS));
      if (static_cast<int>(rows.size()) < row) rows.resize(static_cast<std::size_t>(row));
    } else if (name == "c") {
      type = a.count("t") ? a.at("t") : "n";
      ref = a.count("r") ? a.at("r") : "";
      value.clear();
    } else if (name == "v" || (name == "t" && type == "inlineStr")) {
      capture = true;
    }
  };
  h.end = [&](const std::string& name) {
    if (name == "v" || name == "t") capture = false;
    if (name != "c" || row < 1) return;
    std::string text = value;
    if (type == "s") {
      // An empty value is given the index just past the list and so reads as empty text. With 10
      // shared strings, index 10 also gives empty text and 11 throws.
      const std::size_t index = value.empty() ? sharedStrings_.size()
                                              : WholeNumber(value, sharedStrings_.size(), "shared text", part->second);
      text = index < sharedStrings_.size() ? sharedStrings_[index] : "";
    } else if (type == "b") {
      text = value == "1" ? "TRUE" : "FALSE";
    }
    auto& cells = rows[static_cast<std::size_t>(row - 1)];
    // A cell without a reference goes after the last one stored in its row. ColumnOf already caps
    // references, so the limit below catches rows of unreferenced cells that run on too long.
    // Skipped columns are filled with empty texts: "D5" in an empty row makes four cells.
    const int column = ref.empty() ? static_cast<int>(cells.size()) : ColumnOf(ref, part->second);
    if (column < 0) return;
    if (column >= MAX_COLUMNS)
      throw ImportError(fmt::format("{0}: row {1} has more than {2} cells", part->second, row, MAX_COLUMNS));
    if (static_cast<int>(cells.size()) <= column) cells.resize(static_cast<std::size_t>(column) + 1);
    cells[static_cast<std::size_t>(column)] = std::move(text);
  };
  h.text = [&](std::string_view s) {
    if (capture) value += s;
  };
  ParseXml(*xml, h, part->second);
  return Worksheet(worksheet, std::move(rows));
}

}  // namespace Tavrin::Authoring

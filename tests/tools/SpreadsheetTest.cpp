/*
 * Checks the readers that turn CSV text and .xlsx files into rows of text cells, and the lookups
 * on the resulting Worksheet. CSV is tested on strings, while the .xlsx tests build small archives
 * part by part with AddEntry, close them and open them with XlsxReader. Bad input is expected to
 * raise an ImportError whose message names the place.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include "tests/support/TempFolder.h"
#include "tools/authoring/CsvFolderReader.h"
#include "tools/authoring/XlsxReader.h"

using namespace Tavrin::Authoring;
using Rows = std::vector<std::vector<std::string>>;

TEST(Csv, ParsesQuotesLineBreaksAndAByteOrderMark) {
  struct Case {
    std::string text;
    Rows rows;
  };
  // A line break at the end adds no row, while a blank line in the middle gives a row with one
  // empty cell. A comma right before the break leaves an empty last cell, and the last row counts
  // without a closing break.
  const std::vector<Case> cases = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"\xEF\xBB\xBFID,1\r\nNAME,\"Ember, Road\"\r\n", {{"ID", "1"}, {"NAME", "Ember, Road"}}},
      {"x,\"say \"\"hi\"\"\",\n\"two\nlines\"", {{"x", "say \"hi\"", ""}, {"two\nlines"}}},
      {"a\n\nb", {{"a"}, {""}, {"b"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCsv(c.text), c.rows) << c.text;
}

TEST(Worksheet, FindsCellsByTitlesAndNamesBadCells) {
  const Worksheet sheet("Info", {{"KEY", "VALUE"}, {"ID", " 3 "}, {"NAME", "Frostpeak"}, {"LEVEL", "ten"}});
  EXPECT_EQ(sheet.Cell("NAME", "VALUE"), "Frostpeak");
  // A row title that is not there gives nullopt, whereas a position outside the sheet reads as an
  // empty cell.
  EXPECT_EQ(sheet.Cell("BG", "VALUE"), std::nullopt);
  // Rows count from 1 and columns from 0, so (2, 1) is B2; the spaces around the 3 are ignored.
  EXPECT_EQ(sheet.Int(2, 1), 3);
  EXPECT_EQ(sheet.Cell(9, 9), "");
  try {
    sheet.Int(4, 1);
    ADD_FAILURE();
  } catch (const ImportError& e) {
    EXPECT_STREQ(e.what(), "worksheet Info, row 4, column B: \"ten\" is not a whole number");
  }
  EXPECT_EQ(ColumnLetters(0), "A");
  EXPECT_EQ(ColumnLetters(25), "Z");
  EXPECT_EQ(ColumnLetters(26), "AA");
}

namespace {

void AddEntry(zip_t* z, const char* name, const std::string& text) {
  // libzip copies the buffer when it is freed with the source (freep = 1).
  char* copy = static_cast<char*>(malloc(text.size()));
  // The bytes are read at zip_close, when text may be gone, so the entry needs a copy of its own,
  // from malloc because libzip releases it with free.
  memcpy(copy, text.data(), text.size());
  zip_source_t* s = zip_source_buffer(z, copy, text.size(), 1);
  ASSERT_GE(zip_file_add(z, name, s, ZIP_FL_OVERWRITE), 0);
}

}  // namespace

TEST(Xlsx, ReadsSharedInlineNumberAndBooleanCells) {
  testsupport::TempFolder folder;
  const std::string path = (folder / "chapter.xlsx").string();
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(z, nullptr);
  AddEntry(
      z, "xl/workbook.xml",
      R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
      R"(<sheet name="Info" sheetId="1" r:id="rId1"/><sheet name="01" sheetId="2" r:id="rId2"/></sheets></workbook>)");
  // One target is relative to the xl folder and the other starts at the archive root; both must
  // lead to their sheet.
  AddEntry(z, "xl/_rels/workbook.xml.rels",
           R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
           R"(<Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/></Relationships>)");
  // Cells refer to these entries by position from 0. Entry 2 joins its two runs into "Ember Road"
  // and leaves out the phonetic text x.
  AddEntry(
      z, "xl/sharedStrings.xml",
      R"(<sst><si><t>KEY</t></si><si><t>VALUE</t></si><si><r><t>Ember </t></r><r><t>Road</t></r><rPh><t>x</t></rPh></si></sst>)");
  // Row 2 and cells B4 and C4 are absent from the XML, so cells must be placed by their r
  // attribute: D4 becomes index 3, behind two empty cells.
  AddEntry(z, "xl/worksheets/sheet1.xml",
           R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c></row>)"
           R"(<row r="3"><c r="A3" t="inlineStr"><is><t>NAME</t></is></c><c r="B3" t="s"><v>2</v></c></row>)"
           R"(<row r="4"><c r="A4" t="str"><v>ID</v></c><c r="D4"><v>7.5</v></c><c r="E4" t="b"><v>1</v></c></row>)"
           R"(</sheetData></worksheet>)");
  AddEntry(z, "xl/worksheets/sheet2.xml", R"(<worksheet><sheetData/></worksheet>)");
  // Closing is what writes the archive, so it has to come before the reader opens the path.
  ASSERT_EQ(zip_close(z), 0);

  XlsxReader reader(path);
  EXPECT_EQ(reader.SheetNames(), (std::vector<std::string>{"Info", "01"}));
  const auto info = reader.Read("Info");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->rows(), (Rows{{"KEY", "VALUE"}, {}, {"NAME", "Ember Road"}, {"ID", "", "", "7.5", "TRUE"}}));
  EXPECT_EQ(info->Cell("NAME", "VALUE"), "Ember Road");
  EXPECT_EQ(reader.Read("01")->RowCount(), 0);
  EXPECT_FALSE(reader.Read("02").has_value());
  EXPECT_THROW(XlsxReader((folder / "missing.xlsx").string()), ImportError);
}

TEST(Xlsx, NumbersInTheSheetThatAreNoneOrTooLargeAreRefusedWithTheirPart) {
  struct Case {
    const char* sheetData;
    std::string error;
  };
  // 1048576 and XFD are the last row and column of the format. 99999999999 and the twelve-letter
  // column would overflow a 32-bit integer if converted unchecked.
  const std::vector<Case> cases = {
      {R"(<row r="x"/>)", R"(row number "x" is no whole number)"},
      {R"(<row r="99999999999"/>)", R"(row number "99999999999" is no whole number from 0 to 1048576)"},
      {R"(<row r="1"><c r="A1" t="s"><v>two</v></c></row>)", R"(shared text "two" is no whole number from 0 to 1)"},
      {R"(<row r="1"><c r="A1" t="s"><v>7</v></c></row>)", R"(shared text "7" is no whole number from 0 to 1)"},
      {R"(<row r="1"><c r="ZZZZZZZZZZZZ1"><v>1</v></c></row>)", "cell ZZZZZZZZZZZZ1 lies beyond column XFD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheetData);
    testsupport::TempFolder folder;
    const std::string path = (folder / "sheet.xlsx").string();
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    AddEntry(z, "xl/workbook.xml",
             R"(<workbook xmlns:r="r"><sheets><sheet name="01" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    AddEntry(z, "xl/_rels/workbook.xml.rels",
             R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)");
    AddEntry(z, "xl/sharedStrings.xml", "<sst><si><t>KEY</t></si></sst>");
    AddEntry(z, "xl/worksheets/sheet1.xml",
             std::string("<worksheet><sheetData>") + c.sheetData + "</sheetData></worksheet>");
    ASSERT_EQ(zip_close(z), 0);
    // Opening is expected to succeed in each case; the bad number shows up when the sheet is read,
    // so just Read sits in the try.
    XlsxReader reader(path);
    try {
      reader.Read("01");
      ADD_FAILURE() << "the sheet was read";
    } catch (const ImportError& e) {
      EXPECT_NE(std::string(e.what()).find("xl/worksheets/sheet1.xml: " + c.error), std::string::npos) << e.what();
    }
  }
}

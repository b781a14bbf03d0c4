// The spreadsheet subset the tables rely on: how the sheet, its rows and its cells are found.
#include "game/content/SpreadsheetXml.h"

#include <gtest/gtest.h>

#include "tests/game/content/SheetFixture.h"

namespace {

// Cells left out of the XML and cells written without data both come out as "" here, so tests that
// must tell them apart ask cellHasData as well.
std::vector<std::vector<std::string>> texts(const SpreadsheetXml& sheet) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : sheet.rows()) {
    std::vector<std::string> cells;
    for (size_t k = 0; k < row.cellCount(); ++k) cells.push_back(row.text(k));
    out.push_back(cells);
  }
  return out;
}

std::string workbook(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">" + body +
         "</Workbook>";
}

// The first and third elements carry Sheet1 as their first attribute value, whatever the element
// or attribute is called, and the later one wins. The last element has Sheet1 only in its second
// attribute, so it does not replace "last".
TEST(SpreadsheetXml, FindsTheSheetByItsFirstAttributeValueAndTheLastMatchCounts) {
  SpreadsheetXml sheet;
  ASSERT_TRUE(sheet.parse(workbook(
      "<ss:Worksheet ss:Name=\"Sheet1\"><Table><Row><Cell><Data>first</Data></Cell></Row></Table></ss:Worksheet>"
      "<Worksheet ss:Name=\"Sheet2\"><Table><Row><Cell><Data>other</Data></Cell></Row></Table></Worksheet>"
      "<Anything label=\"Sheet1\"><Table><Row><Cell><Data>last</Data></Cell></Row></Table></Anything>"
      "<Worksheet ss:Protected=\"0\" ss:Name=\"Sheet1\"><Table><Row><Cell><Data>second attribute</Data></Cell></Row></Table></Worksheet>")));
  EXPECT_EQ(texts(sheet), (std::vector<std::vector<std::string>>{{"last"}}));
}

TEST(SpreadsheetXml, WithoutASheet1ThereAreNoRows) {
  SpreadsheetXml sheet;
  // A missing sheet is not a parse error: parse still answers true and only the rows are empty.
  // The same holds below for a Sheet1 without a table.
  EXPECT_TRUE(sheet.parse(fixture::sheet({{"a", "b"}}, "Tabelle1")));
  EXPECT_TRUE(sheet.rows().empty());
  EXPECT_TRUE(sheet.parse(workbook("<Worksheet ss:Name=\"Sheet1\"/>")));
  EXPECT_TRUE(sheet.rows().empty());
}

TEST(SpreadsheetXml, OnlyNodesNamedRowAreRowsAndCellsStandInTheColumnTheyMark) {
  SpreadsheetXml sheet;
  ASSERT_TRUE(sheet.parse(workbook(
      "<Worksheet ss:Name=\"Sheet1\"><Table><Column ss:Width=\"9\"/>"
      "<Row><Cell><Data>a</Data></Cell><Cell ss:Index=\"4\"><Data>d</Data></Cell><Cell><Data>e</Data></Cell></Row>"
      "<ss:Row><Cell><Data>prefixed</Data></Cell></ss:Row>"
      "<Row>\n  <Cell><Data>x</Data></Cell>\n  <Cell/>\n  <Cell><Data>z</Data></Cell><Cell ss:Index=\"9\"/>\n</Row>"
      "<Row><Cell ss:Index=\"7\"/></Row>"
      "<Row><Cell ss:Index=\"3\"><Data>c</Data></Cell><Cell ss:Index=\"2\"><Data>back</Data></Cell></Row>"
      "<Row><Cell><Data>near</Data></Cell><Cell ss:Index=\"99999999\"><Data>far</Data></Cell></Row>"
      "</Table></Worksheet>")));
  // Six rows are written, but ss:Row does not count as Row. The row holding only an empty cell
  // does count, with no cells.
  ASSERT_EQ(sheet.rows().size(), 5u);
  // ss:Index counts from 1: index 4 puts d at k = 3, with k = 1 and 2 padded, and e follows at k =
  // 4. An index pointing backwards has no effect, so "back" lands right after c. The cell at
  // 99999999 is dropped instead of padding the row out to it.
  EXPECT_EQ(texts(sheet), (std::vector<std::vector<std::string>>{
                              {"a", "", "", "d", "e"}, {"x", "", "z"}, {}, {"", "", "c", "back"}, {"near"}}));
  EXPECT_FALSE(sheet.rows()[0].cellHasData(1)) << "left out";
  EXPECT_FALSE(sheet.rows()[1].cellHasData(1)) << "written without data";
  EXPECT_TRUE(sheet.rows()[1].cellHasData(2));
  EXPECT_FALSE(sheet.rows()[1].hasCell(3)) << "a padding cell without data does not lengthen the row";
}

TEST(SpreadsheetXml, ACellIsTheInnerTextOfItsFirstChildWithLineBreaksKept) {
  SpreadsheetXml sheet;
  ASSERT_TRUE(sheet.parse(workbook(
      "<Worksheet ss:Name=\"Sheet1\"><Table><Row>"
      "<Cell><ss:Data ss:Type=\"String\" xmlns=\"http://www.w3.org/TR/REC-html40\"><B>bold</B> and <Font>font</Font></ss:Data></Cell>"
      "<Cell><Data>line one&#10;line two</Data><Comment><Data>not the value</Data></Comment></Cell>"
      "<Cell><Data>&lt;&amp;&gt; 中国</Data></Cell>"
      "</Row></Table></Worksheet>")));
  EXPECT_EQ(texts(sheet), (std::vector<std::vector<std::string>>{{"bold and font", "line one\nline two", "<&> 中国"}}));
}

TEST(SpreadsheetXml, MalformedXmlIsRefusedWithAReason) {
  SpreadsheetXml sheet;
  EXPECT_FALSE(sheet.parse("<Workbook><Worksheet ss:Name=\"Sheet1\"><Table><Row>"));
  EXPECT_FALSE(sheet.parseError().empty());
  // Empty input counts as malformed, unlike a workbook without a Sheet1, and leaves no rows.
  EXPECT_FALSE(sheet.parse(""));
  EXPECT_TRUE(sheet.rows().empty());
}

}  // namespace

#pragma once
// Builds small spreadsheets in the Excel 2003 XML format for the table tests. A row is written
// as its cells' values; "~" writes a cell without data (<Cell/>), and a value starting with "@N:"
// writes the cell with ss:Index="N", the way spreadsheet programs mark a left-out cell.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/device/SystemLanguage.h"

namespace fixture {

using Row = std::vector<std::string>;

inline std::string cell(const std::string& value) {
  if (value == "~") return "<Cell/>";
  if (value.rfind('@', 0) == 0) {
    size_t colon = value.find(':');
    return "<Cell ss:Index=\"" + value.substr(1, colon - 1) + "\"><Data ss:Type=\"String\">" +
           value.substr(colon + 1) + "</Data></Cell>";
  }
  return "<Cell><Data ss:Type=\"String\">" + value + "</Data></Cell>";
}

inline std::string sheet(const std::vector<Row>& rows, const std::string& sheetName = "Sheet1") {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?mso-application progid=\"Excel.Sheet\"?>\n"
      "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
      "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
      " <Styles><Style ss:ID=\"Default\" ss:Name=\"Normal\"/></Styles>\n"
      " <Worksheet ss:Name=\"" + sheetName + "\">\n  <Table>\n   <Column ss:Width=\"80\"/>\n";
  for (const Row& row : rows) {
    xml += "   <Row>";
    for (const std::string& value : row) xml += cell(value);
    xml += "</Row>\n";
  }
  xml += "  </Table>\n  <WorksheetOptions xmlns=\"urn:schemas-microsoft-com:office:excel\"/>\n </Worksheet>\n</Workbook>\n";
  return xml;
}

}  // namespace fixture

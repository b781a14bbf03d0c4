#pragma once
// The part of the Excel 2003 XML spreadsheet format that our tables rely on, read through
// tinyxml2. Designers save the tables from a spreadsheet program, so the reader is deliberately
// literal: the sheet is found by its first attribute's value "Sheet1" and rows are the nodes named
// exactly "Row". Cells stand where the sheet shows them: the format leaves empty cells out and
// marks the next written cell with its column (ss:Index, counted from 1), and LibreOffice Calc pads
// rows with such marked cells that hold no data; a cell without data reads as empty. A row ends at
// its last cell with data.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
class XMLNode;
}  // namespace tinyxml2

class SpreadsheetXml {
 public:
  // One row as the tables see it: its cells by position.
  class Row {
   public:
    // Columns up to the last cell that holds data; a row of index-only padding cells has none.
    size_t cellCount() const { return cells_.size(); }
    bool hasCell(size_t k) const { return k < cells_.size(); }
    // Whether cell k is written and holds a data node (its first child).
    bool cellHasData(size_t k) const;
    // The inner text of cell k's first child, every descendant text joined; empty when the
    // cell is missing or holds no data node.
    std::string text(size_t k) const;

   private:
    friend class SpreadsheetXml;
    std::vector<const tinyxml2::XMLNode*> cells_;  // by column; null where no cell is written
  };

  SpreadsheetXml();
  ~SpreadsheetXml();
  SpreadsheetXml(const SpreadsheetXml&) = delete;
  SpreadsheetXml& operator=(const SpreadsheetXml&) = delete;

  // Parses TEXT. False when it is not well-formed XML; a well-formed document without a
  // "Sheet1" sheet parses and simply has no rows.
  bool parse(std::string_view text);
  const std::string& parseError() const { return error_; }

  // Far beyond any sheet a designer makes; a larger column index is a broken file.
  static constexpr size_t kMaxColumns = 1024;

  // The rows of the sheet in document order ("Row" nodes only), header included.
  const std::vector<Row>& rows() const { return rows_; }

 private:
  const tinyxml2::XMLNode* findRowList() const;
  void collectRows(const tinyxml2::XMLNode* table);
  static Row readRow(const tinyxml2::XMLElement* row);

  std::unique_ptr<tinyxml2::XMLDocument> doc_;
  std::vector<Row> rows_;
  std::string error_;
};

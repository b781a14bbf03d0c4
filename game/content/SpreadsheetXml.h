#pragma once
// The part of the Excel 2003 XML spreadsheet format that our tables rely on, read through
// tinyxml2. Designers save the tables from a spreadsheet program, so the reader is deliberately
// literal: the sheet is found by its first attribute's value "Sheet1", rows are the nodes named
// exactly "Row", and cells are counted by position. The format leaves empty cells out and marks
// the next written cell with ss:Index; we ignore that mark on purpose, so a left-out cell shifts
// the later cells of its row down by one (each table's layout is written with that in mind).
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLNode;
}  // namespace tinyxml2

class SpreadsheetXml {
 public:
  // One row as the tables see it: its cells by position.
  class Row {
   public:
    size_t cellCount() const { return cells_.size(); }
    bool hasCell(size_t k) const { return k < cells_.size(); }
    // Whether cell k exists and holds a data node (its first child).
    bool cellHasData(size_t k) const;
    // The inner text of cell k's first child, every descendant text joined; empty when the
    // cell is missing or holds no data node.
    std::string text(size_t k) const;

   private:
    friend class SpreadsheetXml;
    std::vector<const tinyxml2::XMLNode*> cells_;
  };

  SpreadsheetXml();
  ~SpreadsheetXml();
  SpreadsheetXml(const SpreadsheetXml&) = delete;
  SpreadsheetXml& operator=(const SpreadsheetXml&) = delete;

  // Parses TEXT. False when it is not well-formed XML; a well-formed document without a
  // "Sheet1" sheet parses and simply has no rows.
  bool parse(std::string_view text);
  const std::string& parseError() const { return error_; }

  // The rows of the sheet in document order ("Row" nodes only), header included.
  const std::vector<Row>& rows() const { return rows_; }

 private:
  const tinyxml2::XMLNode* findRowList() const;
  void collectRows(const tinyxml2::XMLNode* table);

  std::unique_ptr<tinyxml2::XMLDocument> doc_;
  std::vector<Row> rows_;
  std::string error_;
};

#pragma once
// The reading steps every spreadsheet table shares: load the text resource, parse it, walk the
// sheet's rows, pass over the header row and wholly empty rows. Each table supplies
// what it does with a row; returning false from the row function ends the reading, and the
// rows taken before it stay in the table.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/content/SpreadsheetXml.h"

class ContentTable {
 public:
  enum class Header { PassOver, IsData };
  using TakeRow = std::function<bool(const SpreadsheetXml::Row&)>;

  // A table is a few hundred kilobytes at the very most; anything far beyond that is a broken
  // export, and reading it would only stall the start of the game.
  static constexpr size_t kMaxBytes = 8 * 1024 * 1024;

  // Reads the text resource at PATH ("Data/GameTip"). False when the resource is missing, too
  // large or not well-formed XML (each logged); the table is then left as it was.
  static bool readResource(std::string_view path, Header header, const TakeRow& takeRow);

  // Reads TEXT as if it were the resource called NAME (NAME only labels the log lines).
  static bool readText(std::string_view name, std::string_view text, Header header,
                       const TakeRow& takeRow);

  // The two readings for a table's own row function, which fills TABLE row by row.
  template <class Table>
  using TakeRowInto = bool (*)(const SpreadsheetXml::Row&, Table&);

  template <class Table>
  static bool readResource(std::string_view path, Header header, Table& table, TakeRowInto<Table> takeRow) {
    return readResource(path, header, [&](const SpreadsheetXml::Row& row) { return takeRow(row, table); });
  }

  template <class Table>
  static bool readText(std::string_view name, std::string_view text, Header header, Table& table,
                       TakeRowInto<Table> takeRow) {
    return readText(name, text, header, [&](const SpreadsheetXml::Row& row) { return takeRow(row, table); });
  }

  // The one place that fetches a table's text by resource path.
  static std::optional<std::string> loadResource(std::string_view path);

 private:
  static std::shared_ptr<const SpreadsheetXml> parse(std::string_view name, std::string_view text);
  static bool walk(const SpreadsheetXml& sheet, Header header, const TakeRow& takeRow);
};

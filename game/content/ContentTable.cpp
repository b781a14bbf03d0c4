#include "game/content/ContentTable.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

bool ContentTable::readResource(std::string_view path, Header header, const TakeRow& takeRow) {
  std::optional<std::string> text = loadResource(path);
  if (!text) return false;
  return readText(path, *text, header, takeRow);
}

bool ContentTable::readText(std::string_view name, std::string_view text, Header header,
                            const TakeRow& takeRow) {
  if (text.size() > kMaxBytes) {
    ed::Log::warning(std::string(name) + ": " + std::to_string(text.size()) +
                     " bytes is too large for a table, not read");
    return false;
  }
  SpreadsheetXml sheet;
  if (!sheet.parse(text)) {
    ed::Log::warning(std::string(name) + ": not a well-formed spreadsheet (" + sheet.parseError() + ")");
    return false;
  }
  bool headerPending = header == Header::PassOver;
  for (const SpreadsheetXml::Row& row : sheet.rows()) {
    if (headerPending) {
      headerPending = false;
      continue;
    }
    if (row.cellCount() == 0) continue;  // a wholly empty row; a row with data but no key cell stops its table
    if (!takeRow(row)) break;
  }
  return true;
}

std::optional<std::string> ContentTable::loadResource(std::string_view path) {
  std::optional<std::string> file = ed::Resources::resolve(path, ed::ResourceKind::Text);
  if (!file) return std::nullopt;
  return ed::Resources::readFile(*file, kMaxBytes);
}

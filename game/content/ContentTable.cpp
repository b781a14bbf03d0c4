/*
 * Fetches a table's text, parses it and walks its rows into a callback. The resource path goes
 * through a process-wide cache of parsed sheets, keyed by resolved file; text passed in directly
 * is parsed each time. Cached sheets are const and shared, so a reader can finish walking its
 * sheet even when another thread replaces the entry.
 */
#include "game/content/ContentTable.h"

#include <map>
#include <memory>
#include <mutex>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

// A table file as last parsed: every scene that shows texts reads its tables again, and the level
// solver starts the game thousands of times; the same text is not parsed again.
struct ParsedFile {
  // Kept whole for comparison: the file is still read on every call, and changed text is parsed
  // anew. Only the parsing is saved.
  std::string text;
  std::shared_ptr<const SpreadsheetXml> sheet;
};

std::mutex parsedMutex;
std::map<std::string, ParsedFile> parsed;

}  // namespace

bool ContentTable::readResource(std::string_view path, Header header, const TakeRow& takeRow) {
  std::optional<std::string> file = ed::Resources::resolve(path, ed::ResourceKind::Text);
  std::optional<std::string> text = file ? ed::Resources::readFile(*file, kMaxBytes) : std::nullopt;
  if (!text) return false;
  std::shared_ptr<const SpreadsheetXml> sheet;
  {
    // Held for the lookup only, not while parsing. Two threads may therefore parse the same file
    // at once; the later store simply replaces the earlier.
    std::lock_guard lock(parsedMutex);
    if (auto it = parsed.find(*file); it != parsed.end() && it->second.text == *text) sheet = it->second.sheet;
  }
  if (!sheet) {
    sheet = parse(path, *text);
    // Failures aren't cached, so a broken table is parsed and logged again at the next reading.
    if (!sheet) return false;
    std::lock_guard lock(parsedMutex);
    parsed[*file] = {std::move(*text), sheet};
  }
  return walk(*sheet, header, takeRow);
}

std::shared_ptr<const SpreadsheetXml> ContentTable::parse(std::string_view name, std::string_view text) {
  if (text.size() > kMaxBytes) {
    ed::Log::warning(std::string(name) + ": " + std::to_string(text.size()) +
                     " bytes is too large for a table, not read");
    return nullptr;
  }
  auto sheet = std::make_shared<SpreadsheetXml>();
  if (!sheet->parse(text)) {
    ed::Log::warning(std::string(name) + ": not a well-formed spreadsheet (" + sheet->parseError() + ")");
    return nullptr;
  }
  return sheet;
}

bool ContentTable::readText(std::string_view name, std::string_view text, Header header,
                            const TakeRow& takeRow) {
  std::shared_ptr<const SpreadsheetXml> sheet = parse(name, text);
  return sheet && walk(*sheet, header, takeRow);
}

bool ContentTable::walk(const SpreadsheetXml& sheet, Header header, const TakeRow& takeRow) {
  bool headerPending = header == Header::PassOver;
  for (const SpreadsheetXml::Row& row : sheet.rows()) {
    if (headerPending) {
      headerPending = false;
      continue;
    }
    if (row.cellCount() == 0) continue;  // a wholly empty row; a row with data but no key cell stops its table
    if (!takeRow(row)) break;
  }
  // True also when takeRow stopped early or no row was taken: it says the sheet was readable, not
  // that the table got anything.
  return true;
}

std::optional<std::string> ContentTable::loadResource(std::string_view path) {
  std::optional<std::string> file = ed::Resources::resolve(path, ed::ResourceKind::Text);
  if (!file) return std::nullopt;
  return ed::Resources::readFile(*file, kMaxBytes);
}

#include "game/content/SpreadsheetXml.h"

#include <tinyxml2.h>

#include <cstring>
#include <string>
#include <string_view>

#include "engine/log/Log.h"

namespace {

void appendInnerText(const tinyxml2::XMLNode* node, std::string& out) {
  for (const tinyxml2::XMLNode* child = node->FirstChild(); child; child = child->NextSibling()) {
    if (const tinyxml2::XMLText* text = child->ToText())
      out += text->Value();
    else
      appendInnerText(child, out);
  }
}

// The column a cell marks for itself (ss:Index, from 1; the prefix is not looked at), or 0.
size_t markedColumn(const tinyxml2::XMLElement* cell) {
  for (const tinyxml2::XMLAttribute* a = cell->FirstAttribute(); a; a = a->Next()) {
    std::string_view name = a->Name();
    if (name == "Index" || name.ends_with(":Index")) return a->UnsignedValue();
  }
  return 0;
}

}  // namespace

bool SpreadsheetXml::Row::cellHasData(size_t k) const {
  return k < cells_.size() && cells_[k] && cells_[k]->FirstChild() != nullptr;
}

std::string SpreadsheetXml::Row::text(size_t k) const {
  std::string out;
  if (!cellHasData(k)) return out;
  const tinyxml2::XMLNode* data = cells_[k]->FirstChild();
  if (const tinyxml2::XMLText* direct = data->ToText()) return direct->Value();
  appendInnerText(data, out);
  return out;
}

SpreadsheetXml::SpreadsheetXml() : doc_(std::make_unique<tinyxml2::XMLDocument>()) {}
SpreadsheetXml::~SpreadsheetXml() = default;

bool SpreadsheetXml::parse(std::string_view text) {
  rows_.clear();
  error_.clear();
  if (doc_->Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
    error_ = doc_->ErrorStr() ? doc_->ErrorStr() : "not well-formed XML";
    doc_->Clear();
    return false;
  }
  if (const tinyxml2::XMLNode* table = findRowList()) collectRows(table);
  return true;
}

// The workbook is the document's last top-level node; of its children, the last one whose first
// attribute reads "Sheet1" is the sheet, and the sheet's first child holds the rows.
const tinyxml2::XMLNode* SpreadsheetXml::findRowList() const {
  const tinyxml2::XMLNode* workbook = doc_->LastChild();
  if (!workbook) return nullptr;
  const tinyxml2::XMLNode* table = nullptr;
  bool found = false;
  for (const tinyxml2::XMLNode* child = workbook->FirstChild(); child; child = child->NextSibling()) {
    const tinyxml2::XMLElement* element = child->ToElement();
    if (!element || !element->FirstAttribute()) continue;
    if (std::strcmp(element->FirstAttribute()->Value(), "Sheet1") != 0) continue;
    table = element->FirstChild();
    found = true;
  }
  return found ? table : nullptr;
}

void SpreadsheetXml::collectRows(const tinyxml2::XMLNode* table) {
  for (const tinyxml2::XMLNode* node = table->FirstChild(); node; node = node->NextSibling()) {
    const tinyxml2::XMLElement* element = node->ToElement();
    if (!element || std::strcmp(element->Name(), "Row") != 0) continue;
    rows_.push_back(readRow(element));
  }
}

// A marked cell jumps to its column; every other cell takes the next one. A mark that points back
// (never written by a spreadsheet program) is read as the next column.
SpreadsheetXml::Row SpreadsheetXml::readRow(const tinyxml2::XMLElement* element) {
  Row row;
  size_t column = 0, end = 0;
  for (const tinyxml2::XMLNode* cell = element->FirstChild(); cell; cell = cell->NextSibling(), ++column) {
    const tinyxml2::XMLElement* marked = cell->ToElement();
    if (size_t at = marked ? markedColumn(marked) : 0; at > column) column = at - 1;
    if (column >= kMaxColumns) {
      ed::Log::warning("spreadsheet: a cell of row " + std::to_string(element->GetLineNum()) + " lies beyond column " +
                       std::to_string(kMaxColumns) + "; the rest of the row is not read");
      break;
    }
    if (column >= row.cells_.size()) row.cells_.resize(column + 1, nullptr);
    row.cells_[column] = cell;
    if (cell->FirstChild()) end = column + 1;
  }
  row.cells_.resize(end);
  return row;
}

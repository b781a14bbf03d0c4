/*
 * Parses the reply into a plain record, falling back to zeros, so a caller needs no error handling
 * of its own.
 */
#include "game/core/cofigInfo.h"

#include <cmath>
#include <string>

#include "engine/core/Json.h"
#include "engine/log/Log.h"

namespace {

int integerMember(const ed::Json& doc, const char* name) {
  const ed::Json* v = doc.get(name);
  if (!v || !v->isNumber()) return 0;
  double d = v->asNumber();
  // Checked before the cast, since converting an out-of-range double to int is undefined; 1.5 and
  // 3000000000 both give 0.
  if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 2147483647.0) return 0;
  return int(d);
}

}  // namespace

cofigInfo cofigInfo::CreateFromJSON(std::string_view jsonString) {
  std::string error;
  ed::Json doc = ed::Json::parse(jsonString, &error);
  cofigInfo info;
  if (!error.empty() || !doc.isObject()) {
    ed::Log::warning("cofigInfo: the game-info reply is not a JSON object" + (error.empty() ? "" : " (" + error + ")"));
    return info;
  }
  info.state = integerMember(doc, "state");
  info.comment = integerMember(doc, "comment");
  return info;
}

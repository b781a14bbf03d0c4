/*
 * Builds each missing-entry warning by joining a fixed Chinese prefix and the key that was not
 * found, then logs it as a warning; the key always ends the line, straight after the two dashes.
 */
#include "game/content/TableMessages.h"

#include <string>

#include "engine/log/Log.h"

namespace {

void write(std::string_view head, std::string_view what) {
  std::string line(head);
  line += what;
  ed::Log::warning(line);
}

}  // namespace

void TableMessages::noGameId(std::string_view id) { write("当前EXCEl里没有该游戏提示，请添加GameID--", id); }
void TableMessages::noPage(std::string_view page) { write("当前EXCEl里没有该页提示，请添加Page--", page); }
void TableMessages::noCountry(std::string_view country) { write("当前EXCEl里没有该国家提示，请添加Contury--", country); }
void TableMessages::noTalkId(std::string_view talkId) { write("当前EXCEl里没有该对话id，请添加time--", talkId); }

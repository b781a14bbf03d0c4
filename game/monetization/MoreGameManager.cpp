/*
 * Downloads a list of other games and then a picture for each, in routines of one component.
 * DownLoadConfig adds the listener and starts downloadList, which fills urlList through
 * gamesInList, queues the indexes and calls downloadNextPictures. Each pictureDownload ends in
 * pictureArrived, which raises downLodeOver once iconInfo is as large as urlList, and then calls
 * downloadNextPictures to refill the free slot.
 */
#include "game/monetization/MoreGameManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/PictureThumbnail.h"
#include "game/core/GameManager.h"
#include "game/monetization/CacheStamp.h"

using ed::Log;

namespace {

// Empty fields are kept so that positions stay fixed: "a||b" gives "a", "" and "b", and an empty
// line gives one empty field.
std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    size_t at = line.find(separator, start);
    fields.push_back(line.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return fields;
    start = at + 1;
  }
}

// A picture's file name: digits only, no sign, no leading zero, small enough for an int.
bool plainIndex(const std::string& index) {
  // Nine digits reach 999999999 at most, so std::stoi in downloadList cannot overflow. A leading
  // zero is refused because "7" and "07" would be two entries in urlList but one in iconInfo, and
  // pictureArrived would wait for a count that is not reached.
  if (index.empty() || index.size() > 9 || !std::all_of(index.begin(), index.end(), ::isdigit)) return false;
  return index == "0" || index.front() != '0';
}

bool webLink(const std::string& link) { return link.starts_with("http://") || link.starts_with("https://"); }

}  // namespace

// These statics outlive a world, so its node, its component and its listeners are dropped here.
ED_RESET_HOOK([] {
  MoreGameManager::obj.reset();
  MoreGameManager::instance.reset();
  MoreGameManager::downLodeOver = GameEvent<bool>();
});

void MoreGameManager::describe(ed::ClassBuilder<MoreGameManager>&) {}
ED_REGISTER(MoreGameManager, "");

// The last line relies on awake, run by addComponent, having set instance.
MoreGameManager* MoreGameManager::GetInstance() {
  if (MoreGameManager* live = instance.get()) return live;
  ed::World& world = ed::World::current();
  ed::Node* node = world.createNode("MoreGameManager");
  world.dontDestroyOnLoad(node);
  node->addComponent<MoreGameManager>();
  return instance.get();
}

void MoreGameManager::awake() {
  instance = this;
  obj = node();
}

int MoreGameManager::DownLoadConfig(ed::Component* owner, std::function<void(bool isOk)> callbc) {
  // Added before the raise below, so the new listener hears that answer too.
  int id = downLodeOver.add(owner, std::move(callbc));
  if (urlList.empty()) {
    // One download at a time: a second ask while it runs only waits for the same answer.
    if (!downloading_) startRoutine(downloadList());
  } else {
    // The list is known but pictures may still be on their way, so iconInfo can lack entries at
    // this moment.
    downLodeOver.raise(isHaveInfo);
  }
  return id;
}

void MoreGameManager::deleCall(int id) { downLodeOver.remove(id); }

ed::Routine MoreGameManager::downloadList() {
  downloading_ = true;
  auto request = ed::net::HttpRequest::get(GameManager::MoreGameURL + "/config.txt?v=" + CacheStamp::Now());
  ed::WaitUntil answered{[request] { return request->isDone(); }};
  co_await answered;
  // Cleared on failure as well: urlList is then still empty, and the next ask starts a new
  // download.
  downloading_ = false;
  const auto& answer = request->response();
  if (!answer.ok) {
    Log::info(answer.error);
    isHaveInfo = false;
    downLodeOver.raise(false);
    co_return;
  }
  isHaveInfo = true;
  urlList = gamesInList(answer.body);
  if (urlList.empty()) {
    downLodeOver.raise(true);  // nothing to show pictures for
    co_return;
  }
  // Filled backwards because pictures are taken from the end. The map sorts by text, so "1", "10",
  // "2" is queued as 2, 10, 1 and fetched as 1, 10, 2.
  for (auto it = urlList.rbegin(); it != urlList.rend(); ++it) waitingPictures_.push_back(std::stoi(it->first));
  downloadNextPictures();
}

std::map<std::string, std::string> MoreGameManager::gamesInList(const std::string& body) {
  std::map<std::string, std::string> games;
  for (std::string line : split(body, '\n')) {
    // With Windows line ends, a game id in the last field would otherwise keep a carriage return
    // and not match GameID.
    std::erase(line, '\r');
    Log::info(line);
    auto fields = split(line, '|');
    if (line.empty()) continue;
    if (fields.size() < 3) {
      Log::warning("more games: a line with fewer than three fields is skipped: " + line);
      continue;
    }
    const std::string& link = fields[0];
    const std::string& index = fields[1];
    if (fields[2] == GameManager::GameID) continue;  // never advertise this game to itself
    if (!plainIndex(index)) {
      Log::warning("more games: index \"" + index + "\" is not a plain number; line skipped");
      continue;
    }
    // Stands before the duplicate and link checks, so once 50 games are in, the next line with a
    // plain index ends the reading, even if it repeats one.
    if (games.size() == kMaxGames) {
      Log::warning("more games: the list has more than " + std::to_string(kMaxGames) + " games; the rest are not shown");
      break;
    }
    if (games.count(index)) {
      Log::warning("more games: index " + index + " is listed twice; the first one stays");
      continue;
    }
    if (!webLink(link)) {
      Log::warning("more games: link \"" + link + "\" is not http or https; line skipped");
      continue;
    }
    games[index] = link;
  }
  return games;
}

// Keeps kParallelPictures transfers going; once the run's budget is spent, the rows still
// waiting count as arrived without a picture.
void MoreGameManager::downloadNextPictures() {
  while (picturesInFlight_ < kParallelPictures && !waitingPictures_.empty()) {
    int index = waitingPictures_.back();
    waitingPictures_.pop_back();
    if (pictureBytes_ >= kPictureBudgetBytes) {
      Log::warning("more games: " + std::to_string(kPictureBudgetBytes) + " bytes of pictures came in; game " +
                   std::to_string(index) + " shows without one");
      pictureArrived(index, nullptr);
      continue;
    }
    ++picturesInFlight_;
    startRoutine(pictureDownload(index));
  }
}

ed::Routine MoreGameManager::pictureDownload(int index) {
  auto request = ed::net::HttpRequest::get(
      GameManager::MoreGameURL + std::to_string(index) + ".JPG?v=" + CacheStamp::Now(), kMaxPictureBytes);
  ed::WaitUntil answered{[request] { return request->isDone(); }};
  co_await answered;
  const auto& answer = request->response();
  // Failed transfers and unusable pictures count towards the budget too, since their bytes were
  // received all the same.
  pictureBytes_ += answer.body.size();
  Picture picture;
  std::optional<std::string> thumbnail;
  if (!answer.ok)
    Log::info("more games: picture " + std::to_string(index) + ": " + answer.error);
  else if (!(thumbnail = ed::PictureThumbnail::make(answer.body, kThumbnailWidth, kThumbnailHeight)))
    Log::warning("more games: picture " + std::to_string(index) + " is not a picture the game can show");
  else
    picture = std::make_shared<const std::string>(std::move(*thumbnail));
  // The slot is given back before downloadNextPictures runs; with four still counted it would
  // start nothing.
  --picturesInFlight_;
  pictureArrived(index, std::move(picture));
  downloadNextPictures();
}

void MoreGameManager::pictureArrived(int index, Picture picture) {
  // A picture that could not be had still counts: its row shows without it.
  iconInfo[index] = std::move(picture);
  // With three games listed, the first two arrivals return here and the third raises the event,
  // whether or not its picture could be had.
  if (iconInfo.size() != urlList.size()) return;
  isHaveInfo = true;
  downLodeOver.raise(true);
}

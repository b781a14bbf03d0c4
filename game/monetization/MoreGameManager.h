#pragma once
// Cross-promotion: downloads the maker's list of other games ("config.txt" on the more-games
// server) and one picture per game, once per run, and tells whoever asked (downLodeOver) when
// the list is available. Lives on the persistent node "MoreGameManager".
//
// List lines are "link|index|game id|…". Lines with fewer than three fields, an index that is
// not a plain decimal number, an index seen before, or a link that is not http(s) are content
// errors: each is logged and skipped. This game's own line is never listed.
//
// What a server sends is bounded: at most kMaxGames games are listed (the rest logged once), at
// most kParallelPictures pictures download at a time, each at most kMaxPictureBytes, and no more
// than kPictureBudgetBytes of pictures come in per run (later rows show without one). Only a
// small thumbnail of each picture is kept.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/GameEvent.h"

class MoreGameManager : public ed::Component {
  ED_COMPONENT(MoreGameManager)

 public:
  using Picture = std::shared_ptr<const std::string>;  // JPEG thumbnail bytes; empty when it failed

  static constexpr size_t kMaxGames = 50;
  static constexpr int kParallelPictures = 4;
  static constexpr size_t kMaxPictureBytes = 2u << 20;
  static constexpr size_t kPictureBudgetBytes = 24u << 20;
  static constexpr int kThumbnailWidth = 560, kThumbnailHeight = 340;  // the strip's picture box

  static inline ed::Ref<ed::Node> obj;
  static inline ed::Ref<MoreGameManager> instance;
  bool isHaveInfo = false;
  static inline GameEvent<bool> downLodeOver;
  std::map<std::string, std::string> urlList;  // index text → link
  std::map<int, Picture> iconInfo;             // index → picture

  static MoreGameManager* GetInstance();
  static void describe(ed::ClassBuilder<MoreGameManager>& c);
  void awake() override;

  // Adds CALLBC (held for OWNER, skipped once OWNER has died) to downLodeOver and starts the
  // download, or raises downLodeOver at once when the list has been read. Returns the id that
  // deleCall takes.
  int DownLoadConfig(ed::Component* owner, std::function<void(bool isOk)> callbc);
  void deleCall(int id);

  // The games of a list document, index text → link, each line's faults logged.
  static std::map<std::string, std::string> gamesInList(const std::string& body);

 private:
  ed::Routine downloadList();
  void downloadNextPictures();
  ed::Routine pictureDownload(int index);
  void pictureArrived(int index, Picture picture);

  bool downloading_ = false;
  std::vector<int> waitingPictures_;  // indexes still to fetch, next last
  int picturesInFlight_ = 0;
  size_t pictureBytes_ = 0;           // bytes of pictures received this run
};

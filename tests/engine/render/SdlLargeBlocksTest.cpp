// SDL's large blocks freed are handed out again at about their size, cleared when asked cleared,
// within a bound; small ones and those SDL had before are the allocator's as ever.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/SdlLargeBlocks.h"

namespace ed::test {
namespace {

TEST(SdlLargeBlocks, AFreedLargeBlockIsHandedOutAgainAtAboutItsSizeWithinABound) {
  void* before = SDL_malloc(SdlLargeBlocks::kLarge * 2);  // had before: freed as it was allocated
  SdlLargeBlocks::install();
  SDL_free(before);
  constexpr size_t kRoom = 1000 * 700 * 4 + 72;  // a size no other test frees
  void* room = SDL_malloc(kRoom);
  std::memset(room, 0x5A, kRoom);
  SDL_free(room);
  EXPECT_GE(SdlLargeBlocks::keptBytes(), kRoom);
  void* again = SDL_calloc(1, kRoom - 40);
  EXPECT_EQ(again, room) << "about its size: handed out again";
  auto* bytes = static_cast<unsigned char*>(again);
  EXPECT_EQ(bytes[0] | bytes[kRoom / 2] | bytes[kRoom - 41], 0) << "cleared when asked cleared";
  SDL_free(again);
  void* larger = SDL_malloc(kRoom * 2);
  EXPECT_NE(larger, room) << "a block much smaller is not handed out";
  void* smaller = SDL_malloc(kRoom / 2);
  EXPECT_NE(smaller, room) << "nor one much larger";
  SDL_free(smaller);
  SDL_free(larger);
  void* small = SDL_malloc(1000);
  SDL_free(small);
  std::vector<void*> many;
  for (int i = 0; i < 8; ++i) many.push_back(SDL_malloc(kRoom));
  for (void* b : many) SDL_free(b);
  EXPECT_LE(SdlLargeBlocks::keptBytes(), SdlLargeBlocks::kKeptBytes);
  EXPECT_GT(SdlLargeBlocks::keptBytes(), SdlLargeBlocks::kKeptBytes - kRoom * 2);
}

}  // namespace
}  // namespace ed::test

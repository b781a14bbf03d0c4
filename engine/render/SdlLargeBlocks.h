#pragma once
// SDL's large allocations, kept for a moment when freed and handed out again: the pixels of
// surfaces and of a software renderer's textures (a room is 3.6 MB), and the buffer SDL scales a
// filtered copy into and frees again on every draw of it. Each of those comes from the system
// fresh (pixel buffers are mapped, not kept in a heap, so that memory goes back when freed), and
// its first write to every page faults: 900 faults for a room, a millisecond or two of the frame
// that makes it, and a millisecond more for giving the pages back. A buffer freed and asked for
// again at about its size a moment later, as most are (a decoded picture freed as its texture is
// made, the next frame's scaled copy), is handed out as it is. At most kKeptBytes are kept, and a
// block not asked for again within kKeptMs goes back to the system.
#include <cstddef>
#include <cstdint>

namespace ed {

class SdlLargeBlocks {
 public:
  static constexpr size_t kLarge = 256u << 10;  // what the allocator maps rather than keeps
  static constexpr size_t kKeptBytes = 8u << 20;
  static constexpr int64_t kKeptMs = 1000;

  // Puts itself between SDL and the allocator SDL uses now; once per process, from any thread
  // (blocks SDL had before are freed as they were allocated).
  static void install();
  // Bytes of the blocks freed and kept.
  static size_t keptBytes();
  // Gives back the kept blocks older than kKeptMs.
  static void forgetOld();
};

}  // namespace ed

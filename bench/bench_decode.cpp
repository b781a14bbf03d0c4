// Decoding the pictures of the eight levels (every PNG under game1…game8: the build's renderings
// and painted ones), at 1× and at 2×, the way pictures are decoded now (libpng straight into
// ARGB8888 rows, opacity found as the rows come) against the way they were (SDL_image, then a
// conversion to ARGB8888, then a pass looking for transparent pixels), alternating the two in one
// run. Prints, per scale and way, the median and spread (fastest, slowest) of ms per megapixel over
// the runs and the ratio of the medians; then the peak memory one decode of the largest picture
// adds to the process (resident memory, the peak reset before each decode).
//   build/release/bench_decode [RUNS]      (default 7)
#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/PictureDecoder.h"

namespace {

namespace fs = std::filesystem;

struct Picture {
  std::string name, bytes;
  double megapixels = 0;
};

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The levels' PNGs at SCALE (1 or 2), read into memory so the runs time decoding only.
std::vector<Picture> levelPictures(int scale) {
  std::vector<Picture> pictures;
  for (const char* root : {ED_ASSETS_DIR, ED_PICTURES_DIR})
    for (int level = 1; level <= 8; ++level) {
      fs::path dir = fs::path(root) / ("game" + std::to_string(level));
      if (!fs::exists(dir)) continue;
      for (auto& entry : fs::recursive_directory_iterator(dir)) {
        std::string name = entry.path().string();
        if (entry.path().extension() != ".png" || name.ends_with("@2x.png") != (scale == 2)) continue;
        Picture p{name, bytesOf(entry.path())};
        if (p.bytes.size() < 24) continue;
        auto be32 = [&](size_t at) {
          return double(uint32_t(uint8_t(p.bytes[at])) << 24 | uint32_t(uint8_t(p.bytes[at + 1])) << 16 |
                        uint32_t(uint8_t(p.bytes[at + 2])) << 8 | uint8_t(p.bytes[at + 3]));
        };
        p.megapixels = be32(16) * be32(20) / 1e6;
        pictures.push_back(std::move(p));
      }
    }
  return pictures;
}

// The way before: SDL_image's surface, converted, then looked through for transparent pixels.
SDL_Surface* decodeBefore(const std::string& bytes, bool& opaque) {
  SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
  if (!decoded) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(decoded);
  if (!s) return nullptr;
  opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & 0xFF000000u) != 0xFF000000u) {
        opaque = false;
        break;
      }
  }
  return s;
}

SDL_Surface* decodeNow(const std::string& bytes, bool& opaque) {
  ed::PictureDecoder::Decoded d = ed::PictureDecoder::decodeBytes(bytes, "bench picture");
  opaque = d.opaque;
  return d.surface;
}

using Decode = SDL_Surface* (*)(const std::string&, bool&);

double msPerMegapixel(const std::vector<Picture>& pictures, Decode decode) {
  double megapixels = 0;
  auto began = std::chrono::steady_clock::now();
  for (const Picture& p : pictures) {
    bool opaque = false;
    SDL_Surface* s = decode(p.bytes, opaque);
    if (!s) {
      std::fprintf(stderr, "not decoded: %s\n", p.name.c_str());
      std::exit(1);
    }
    SDL_FreeSurface(s);
    megapixels += p.megapixels;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count() / megapixels;
}

struct Spread {
  double median, fastest, slowest;
};

Spread spreadOf(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return -1;
}

// Resident memory one decode adds at its peak, in MiB: the least of a few tries.
double peakExtraMb(const Picture& p, Decode decode) {
  long least = -1;
  for (int i = 0; i < 5; ++i) {
    long before = statusKb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
    bool opaque = false;
    SDL_Surface* s = decode(p.bytes, opaque);
    long peak = statusKb("VmHWM:");
    SDL_FreeSurface(s);
    if (least < 0 || peak - before < least) least = peak - before;
  }
  return double(least) / 1024;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  ed::Log::setStderrEnabled(false);
  // As the game has it (PictureCache): pixel buffers mapped from the system and given back when
  // freed, so resident memory follows what a decode holds.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  IMG_Init(IMG_INIT_PNG);
  const Picture* largest = nullptr;
  std::vector<Picture> all[2] = {levelPictures(1), levelPictures(2)};
  std::printf("%-6s %-7s %9s %9s %9s   (ms per megapixel, %d runs)\n", "scale", "way", "median", "fastest", "slowest", runs);
  for (int scale : {1, 2}) {
    const std::vector<Picture>& pictures = all[scale - 1];
    double megapixels = 0;
    for (const Picture& p : pictures) {
      megapixels += p.megapixels;
      if (!largest || p.megapixels > largest->megapixels) largest = &p;
    }
    std::vector<double> before, now;
    for (int run = 0; run < runs; ++run) {
      // Each way first in every other run, so neither always finds the caches warm.
      if (run % 2 == 0) before.push_back(msPerMegapixel(pictures, decodeBefore)), now.push_back(msPerMegapixel(pictures, decodeNow));
      else now.push_back(msPerMegapixel(pictures, decodeNow)), before.push_back(msPerMegapixel(pictures, decodeBefore));
    }
    Spread b = spreadOf(before), n = spreadOf(now);
    std::printf("%-6s %-7s %9.3f %9.3f %9.3f   (%zu pictures, %.1f Mpx)\n", scale == 1 ? "1x" : "2x", "before", b.median,
                b.fastest, b.slowest, pictures.size(), megapixels);
    std::printf("%-6s %-7s %9.3f %9.3f %9.3f   now/before %.2f\n", scale == 1 ? "1x" : "2x", "now", n.median, n.fastest,
                n.slowest, n.median / b.median);
  }
  if (largest) {
    double b = peakExtraMb(*largest, decodeBefore), n = peakExtraMb(*largest, decodeNow);
    std::printf("peak extra memory of one decode of %s (%.2f Mpx, %.1f MiB as ARGB8888): before %.1f MiB, now %.1f MiB, "
                "now/before %.2f\n",
                fs::path(largest->name).filename().c_str(), largest->megapixels, largest->megapixels * 4e6 / (1 << 20), b, n,
                n / b);
  }
  return 0;
}

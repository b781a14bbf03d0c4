/*
 * Makes a fresh folder the Resources root, then fills it file by file, clearing the Resources
 * cache after each write.
 */
#pragma once
// A throw-away assets folder for one test: write files into it, point Resources at it.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/resources/Resources.h"

namespace ed::test {

class TempAssets {
 public:
  TempAssets() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("ed-assets-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    Resources::setRoot(dir_.string());
  }
  ~TempAssets() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void write(const std::string& relative, const std::string& text) const {
    auto file = dir_ / relative;
    // "a/b.txt" needs folder "a" first.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes here, flushing TEXT before the cache is cleared.
    std::ofstream(file, std::ios::binary) << text;
    Resources::clearCache();
  }
  std::string path() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace ed::test

// The yardstick for the game's first frame: a bare SDL program that finds and opens the game's
// font through fontconfig, loads one PNG (the home screen's background), and draws one frame
// with both into a 1280×720 software surface, then says so on standard error as the game does.
//   bare_sdl_frame PICTURE.png
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  SDL_Init(0);
  TTF_Init();
  IMG_Init(IMG_INIT_PNG);
  FcInit();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcChar8* file = nullptr;
  if (match) FcPatternGetString(match, FC_FILE, 0, &file);
  TTF_Font* font = file ? TTF_OpenFont(reinterpret_cast<const char*>(file), 32) : nullptr;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
  SDL_Surface* words = font ? TTF_RenderUTF8_Blended(font, "Eight Doors 八扇门", SDL_Color{255, 255, 255, 255}) : nullptr;
  SDL_Texture* text = words ? SDL_CreateTextureFromSurface(renderer, words) : nullptr;
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_Rect at{100, 100, words ? words->w : 0, words ? words->h : 0};
  SDL_RenderCopy(renderer, text, nullptr, &at);
  SDL_RenderPresent(renderer);
  bool drawn = picture && text;
  std::fprintf(stderr, drawn ? "bare: first frame drawn\n" : "bare: font or picture missing\n");
  return drawn ? 0 : 1;
}

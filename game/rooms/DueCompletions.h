#pragma once
// Completions decided in a close-up just before the game last stopped (a photograph finished in
// the middle of its show, a drawer emptied in its slide) run as soon as the room they belong to
// is built again, not only once the player happens to open that close-up: a player who comes back
// sees the room as they left it, the frame they opened standing open.
//
// Each such close-up is built for a moment on top of the room, as if the player had it open, its
// due recipes run, and it goes again: everything a recipe does to the room is saved by the recipe
// itself, and the close-up is built afresh from the saved state when it is next opened.
class scenePanel_common;

class DueCompletions {
 public:
  static void finishFor(scenePanel_common& room);
};

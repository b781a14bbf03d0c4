// Eight Doors in the browser: the page's own loop runs the game (see BrowserGame).
#include "app/web/BrowserGame.h"

int main(int argc, char** argv) { return ed::app::BrowserGame::start(argc, argv); }

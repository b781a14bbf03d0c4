// Eight Doors: the game, its headless script driver and its content tools in one binary.
#include "app/Program.h"

int main(int argc, char** argv) { return ed::app::Program(argc, argv).run(); }

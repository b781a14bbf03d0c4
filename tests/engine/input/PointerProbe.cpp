/*
 * Registers the probe class once, however many tests include its header.
 */
#include "tests/engine/input/PointerProbe.h"

namespace ed::test {
ED_REGISTER(PointerProbe, "");
}

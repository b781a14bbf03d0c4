#pragma once
// "#rrggbb" or "#rrggbbaa", as templates and rich-text colour tags write colours.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace ed {

std::optional<Color> colorFromHex(std::string_view text);

}  // namespace ed

#pragma once
// Marks the fire of level 1 as lit, which the level's pickup spot reads.
#include <string>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Component.h"

class SetFire : public ed::Component {
  ED_COMPONENT(SetFire)

 public:
  static void describe(ed::ClassBuilder<SetFire>& c);
  static inline const std::string kFireKey = "fire";

  void start() override;
};

// VeskCreativeManager: the scene singleton that creative (recording and capture) tools hang on to;
// it does nothing by itself.
#pragma once

#include "game/core/VeskSingletonBehaviour.h"

class VeskCreativeManager : public VeskSingletonBehaviour<VeskCreativeManager> {
 public:
  template <class D>
  static void Describe(D& d) {
    DescribeSingleton(d);
  }
};

// View: empty scene-component base for views; what a view shows is up to the subclass.
#pragma once

#include "engine/core/Component.h"

namespace Vesk::MVVM {

class View : public engine::Component {
 protected:
  View() = default;
};

}  // namespace Vesk::MVVM

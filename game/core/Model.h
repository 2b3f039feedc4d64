// Model: empty base of every model (plain objects owned by whoever made them, held by
// std::shared_ptr). Models publish their state as observable values for view-models to bind.
#pragma once

namespace Vesk::MVVM {

class Model {
 public:
  virtual ~Model() = default;

 protected:
  Model() = default;
};

}  // namespace Vesk::MVVM

// VM<TModel>: scene-component base of view-models. Init hands over the model and then wires the
// view-model in a fixed order: Bind (subscriptions to the model), SetEvent (subscriptions to engine
// events), Show. A subclass overriding Init calls VM<TModel>::Init where its own steps need it.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Component.h"
#include "game/core/Model.h"

namespace Vesk::MVVM {

template <class TModel>
class VM : public engine::Component {
  static_assert(std::is_base_of_v<Model, TModel>, "a view-model drives a Model");

 public:
  virtual void Init(std::shared_ptr<TModel> prop) {
    _prop = std::move(prop);
    Bind();
    SetEvent();
    Show();
  }
  virtual void Bind() {}
  virtual void SetEvent() {}
  virtual void Show() {}
  virtual void Hide() {}

  const std::shared_ptr<TModel>& Prop() const { return _prop; }

 protected:
  VM() = default;

  std::shared_ptr<TModel> _prop;
};

}  // namespace Vesk::MVVM

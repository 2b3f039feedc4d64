// UiSystem: the engine service behind the screen-space UI. Canvases register with it; in the input
// phase it routes touches and mouse clicks to buttons (down and up over the same button = a click;
// the topmost raycast target under the finger decides); after the late phase it builds the draw
// list the renderer consumes. Draw order: canvases by sorting order, then each canvas depth-first,
// parents under their children.
#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Button;
class Canvas;

class UiSystem : public Service {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;

  static UiSystem& Get();

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  // The topmost object under a screen point that catches touches (an image or text that is a
  // raycast target, or a button), or nullptr.
  GameObject* Raycast(glm::vec2 screenPoint) const;
  // The interactable button that a touch at this point would press, or nullptr.
  Button* ButtonAt(glm::vec2 screenPoint) const;

  // The list built after the last late phase.
  const UiDrawList& DrawList() const { return _drawList; }
  // Builds the list now from the current state (the renderer or a tool may call it any time).
  const UiDrawList& BuildDrawList();

  // Routes one frame of pointers to buttons (the input phase calls it with Input::Pointers()).
  void DispatchPointers(const std::vector<Touch>& pointers);

 private:
  struct Visit {
    GameObject* object;
    CanvasGroup::State group;
  };
  std::vector<Visit> Walk() const;
  static void WalkTree(GameObject& object, CanvasGroup::State state, std::vector<Visit>& out);
  std::vector<Canvas*> RootCanvases() const;

  Engine& _engine;
  int _inputPhase = 0;
  int _latePhase = 0;
  std::vector<Ref<Canvas>> _canvases;
  std::map<int, Ref<Button>> _pressed;  // finger id -> button it went down on
  UiDrawList _drawList;
};

}  // namespace engine

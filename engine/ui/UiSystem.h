// UiSystem: the engine service behind the screen-space UI. Canvases register with it; in the input
// phase it routes touches and mouse clicks to buttons (down and up over the same button = a click;
// the topmost raycast target under the finger decides); it builds the draw list the renderer
// consumes when the list is asked for, and only when the UI changed since the last build (a UI
// component's value, the world's structure version, the screen), so a run without a renderer
// never builds it. Draw order: canvases by sorting order, then each canvas depth-first,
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

  static UiSystem& Of();  // the running engine's (created on first use)

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  // The topmost object under a screen point that catches touches (an image or text that is a
  // raycast target, or a button), or nullptr.
  GameObject* Raycast(glm::vec2 screenPoint) const;
  // The interactable button that a touch at this point would press, or nullptr.
  Button* ButtonAt(glm::vec2 screenPoint) const;

  // The list for the current state, rebuilt first if the UI changed since the last build.
  const UiDrawList& DrawList();
  // Builds the list now from the current state, changed or not.
  const UiDrawList& BuildDrawList();
  // What the UI draws changed (UI components call this through MarkUiChanged).
  void MarkChanged() { _changed = true; }
  // Whether the next DrawList() rebuilds.
  bool DrawListStale() const;
  // Builds done so far (tests, tools).
  long DrawListBuilds() const { return _builds; }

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
  std::vector<Ref<Canvas>> _canvases;
  std::map<int, Ref<Button>> _pressed;  // finger id -> button it went down on
  UiDrawList _drawList;
  bool _changed = true;
  uint64_t _builtStructure = 0;
  long _builtScreen = 0;
  long _builds = 0;
};

}  // namespace engine

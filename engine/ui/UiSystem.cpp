// UI system: canvas walk, hit tests, click routing and the draw list.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

// Turns the registered canvases into one ordered list of visited objects, used both for hit tests
// and for drawing, so what is drawn last is also what is touched first. Walk starts from the
// sorted root canvases and carries the group state down the tree; Raycast keeps the last match,
// and BuildDrawList emits items in the same order. DispatchPointers remembers per finger the
// button it went down on and clicks it when the finger ends over the same one. The draw list is
// cached and rebuilt by DrawList only when a UI value, the world structure or the screen has
// changed.
CanvasGroup::State Apply(CanvasGroup::State s, const GameObject& g) {
  for (CanvasGroup* group : g.GetComponents<CanvasGroup>()) {
    if (!group->Enabled()) continue;
    s.alpha *= group->Alpha();
    s.interactable = s.interactable && group->Interactable();
    s.blocksRaycasts = s.blocksRaycasts && group->BlocksRaycasts();
  }
  return s;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : _engine(engine) {
  Input& input = engine.Of<Input>();  // samples first: its phase is registered before ours
  _inputPhase = engine.AddPhase(Phase::Input, PhaseOrder::kUiPointers, [this, &input] { DispatchPointers(input.Pointers()); });
}

UiSystem::~UiSystem() { _engine.RemovePhase(_inputPhase); }

void MarkUiChanged() {
  if (Engine* engine = Engine::CurrentOrNull())
    if (UiSystem* ui = engine->Find<UiSystem>()) ui->MarkChanged();
}

bool UiSystem::DrawListStale() const {
  return _changed || _builtStructure != _engine.GetWorld().StructureVersion() || _builtScreen != Screen::Of(_engine).ChangeCount();
}

const UiDrawList& UiSystem::DrawList() {
  if (DrawListStale()) BuildDrawList();
  return _drawList;
}

UiSystem& UiSystem::Of() { return Engine::Current().Of<UiSystem>(); }

void UiSystem::Register(Canvas& canvas) {
  // Registering twice must not add a second entry, or the canvas would be walked and drawn twice.
  for (auto& c : _canvases)
    if (c.Get() == &canvas) return;
  _canvases.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
  // Also sweeps out references whose canvas is already gone.
  std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (const auto& ref : _canvases) {
    Canvas* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled() || c->IsDestroyPending()) continue;
    const GameObject* parent = c->GetGameObject().Parent();
    // WalkTree reaches a nested canvas through its parent, so listing it here too would visit it
    // twice. Its own sorting order therefore plays no part.
    if (parent && Canvas::Of(*parent)) continue;  // drawn as part of the canvas above it
    roots.push_back(c);
  }
  // Stable, so canvases with equal sorting order stay in the order they were registered.
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
  return roots;
}

// The state is passed by value, so a group affects its own object and descendants but not its
// siblings: alpha 0.5 inside alpha 0.5 gives 0.25. An inactive object cuts off its whole subtree.
void UiSystem::WalkTree(GameObject& g, CanvasGroup::State s, std::vector<Visit>& out) {
  if (!g.ActiveSelf() || g.IsDestroyPending()) return;
  s = Apply(s, g);
  out.push_back({&g, s});
  for (GameObject* child : g.Children()) WalkTree(*child, s, out);
}

std::vector<UiSystem::Visit> UiSystem::Walk() const {
  std::vector<Visit> out;
  for (Canvas* canvas : RootCanvases()) {
    GameObject& root = canvas->GetGameObject();
    CanvasGroup::State above;
    // A root canvas may still have parents that are not canvases; groups on them must count as
    // well.
    if (const GameObject* p = root.Parent()) above = CanvasGroup::Combined(*p);
    WalkTree(root, above, out);
  }
  return out;
}

GameObject* UiSystem::Raycast(glm::vec2 point) const {
  GameObject* hit = nullptr;
  for (const Visit& v : Walk()) {
    // Skips only this object. Its children are separate visits, but they inherit the false value
    // because Apply combines with "and".
    if (!v.group.blocksRaycasts) continue;
    auto* layout = v.object->GetComponent<RectLayout>();
    if (!layout || !layout->Enabled()) continue;
    bool target = false;
    for (auto* g : v.object->GetComponents<UiGraphic>())
      if (g->Enabled() && g->RaycastTarget()) target = true;
    for (auto* b : v.object->GetComponents<Button>())
      if (b->Enabled()) target = true;
    if (target && layout->ScreenRect().Contains(point)) hit = v.object;  // later = drawn on top
  }
  return hit;
}

Button* UiSystem::ButtonAt(glm::vec2 point) const {
  GameObject* hit = Raycast(point);
  if (!hit) return nullptr;
  // The hit may be an image or a text placed on the button as a child, so the button is looked for
  // up the parents.
  Button* b = hit->GetComponentInParent<Button>();
  return b && b->IsInteractable() ? b : nullptr;
}

void UiSystem::DispatchPointers(const std::vector<Touch>& pointers) {
  for (const Touch& p : pointers) {
    switch (p.phase) {
      case TouchPhase::Began:
        // A press that finds no button clears the finger's old entry, so a later release cannot
        // click an earlier button.
        if (Button* b = ButtonAt(p.position))
          _pressed[p.fingerId] = Ref<Button>(b);
        else
          _pressed.erase(p.fingerId);
        break;
      case TouchPhase::Ended: {
        auto it = _pressed.find(p.fingerId);
        if (it == _pressed.end()) break;
        // Copied and erased before the click, because a listener may do anything, even reload the
        // scene, and the iterator must not be needed afterwards.
        Ref<Button> pressed = it->second;
        _pressed.erase(it);
        // The reference is tested first since the button may have been destroyed while held.
        // Asking ButtonAt again also drops the click if the button was disabled or covered
        // meanwhile.
        if (pressed && ButtonAt(p.position) == pressed.Get()) pressed->Click();
        break;
      }
      case TouchPhase::Canceled:
        _pressed.erase(p.fingerId);
        break;
      default:
        break;
    }
  }
  // Fingers that vanished without an end (focus loss with a new backend) press nothing.
  std::erase_if(_pressed, [&](const auto& entry) {
    return std::none_of(pointers.begin(), pointers.end(), [&](const Touch& t) { return t.fingerId == entry.first; });
  });
}

const UiDrawList& UiSystem::BuildDrawList() {
  // The three marks are taken before the walk, so a change flagged during the build still makes
  // the list stale.
  _changed = false;
  _builtStructure = _engine.GetWorld().StructureVersion();
  _builtScreen = Screen::Of(_engine).ChangeCount();
  ++_builds;
  _drawList.Clear();
  _drawList.screenSize = Screen::Of(_engine).Size();
  for (const Visit& v : Walk()) {
    auto* layout = v.object->GetComponent<RectLayout>();
    const bool hasRect = layout && layout->Enabled();
    const Rect rect = hasRect ? layout->ScreenRect() : Rect{};
    // Component order on one object is draw order too: an image listed before a text lies under
    // it.
    for (const auto& c : v.object->Components()) {
      Component* comp = c.get();
      if (!comp->Enabled() || comp->IsDestroyPending()) continue;
      if (auto* image = comp->As<UiImage>(); image && hasRect) {
        UiDrawItem item;
        item.kind = UiDrawKind::Rect;
        item.rect = rect;
        item.color = image->Color();
        item.color.a *= v.group.alpha;
        item.texture = image->Sprite();
        if (image->Type() == UiImageType::Sliced && !item.texture.empty()) {
          const Canvas* canvas = layout->GetCanvas();
          item.slice = image->Border();
          // Canvas units become screen pixels: a border scale of 0.5 on a canvas scaled by 2 gives
          // 1 screen pixel per sprite pixel.
          item.sliceScale = image->BorderScale() * (canvas ? canvas->ScaleFactor() : 1.0f);
        }
        // Fully transparent images are left out of the list, yet Raycast ignores alpha, so they
        // still catch touches.
        if (item.color.a > 0.0f) _drawList.items.push_back(std::move(item));
      } else if (auto* text = comp->As<UiText>(); text && hasRect) {
        UiDrawItem item;
        item.kind = UiDrawKind::Text;
        item.rect = rect;
        item.color = text->Color();
        item.color.a *= v.group.alpha;
        item.text = text->Text();
        const Canvas* canvas = layout->GetCanvas();
        item.fontSize = text->FontSize() * (canvas ? canvas->ScaleFactor() : 1.0f);
        item.alignment = text->Alignment();
        if (item.color.a > 0.0f && !item.text.empty()) _drawList.items.push_back(std::move(item));
      } else if (auto* stick = comp->As<Joystick>(); stick && stick->IsHeld()) {
        const float r = stick->BaseRadius();
        // With a base radius of 100 and a ratio of 0.4 the handle's radius is 40, and its
        // rectangle is 80 wide, centred on the handle position.
        const float hr = r * stick->HandleSizeRatio();
        const glm::vec2 c0 = stick->BaseCenter();
        const glm::vec2 h = stick->HandlePosition();
        UiDrawItem base;
        base.kind = UiDrawKind::Circle;
        base.rect = {c0.x - r, c0.y - r, 2 * r, 2 * r};
        base.color = stick->BaseColor();
        base.color.a *= v.group.alpha;
        base.texture = stick->BaseSprite();
        // The copy keeps the circle kind; the base is pushed first so that the handle lies on top.
        UiDrawItem handle = base;
        handle.rect = {h.x - hr, h.y - hr, 2 * hr, 2 * hr};
        handle.color = stick->HandleColor();
        handle.color.a *= v.group.alpha;
        handle.texture = stick->HandleSprite();
        _drawList.items.push_back(std::move(base));
        _drawList.items.push_back(std::move(handle));
      } else if (auto* button = comp->As<Button>(); button && hasRect) {
        if (button->IsInteractable()) _drawList.buttons.push_back({v.object->Name(), rect});
      }
    }
  }
  return _drawList;
}

}  // namespace engine

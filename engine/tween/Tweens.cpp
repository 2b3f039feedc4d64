// The tween makers: each one turns its target and values into the begin/apply pair the manager
// plays. Transform tweens hold a Ref, so a destroyed target is noticed instead of touched.
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/math/Scalar.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Builds each tween from two closures that share heap state. The begin closure stores the start
// value in a shared_ptr, and the apply closure writes start + (end - start) * e from it; neither
// can hold the start by value, since it is unknown until the tween begins. Transform closures
// resolve their Ref on every call and return false once it yields null. The public functions
// mostly supply a getter and a setter to one of three templates, while DoJump builds its own pair.
template <class V, class Get, class Set>
TweenHandle MakeValueTween(Get getter, Set setter, V end, float duration) {
  auto* m = TweenManager::Of();
  if (!m) return {};
  auto start = std::make_shared<V>();
  return m->CreateTween(
      duration,
      [start, getter] {
        // An empty getter leaves the value-initialised start, so the tween then runs from zero.
        if (getter) *start = getter();
        // Both closures report success every time, so a value tween does not notice a vanished
        // target: whatever the getter and setter refer to has to outlive the tween.
        return true;
      },
      [start, setter, end](float e) {
        if (setter) setter(*start + (end - *start) * e);
        return true;
      });
}

// `get` and `set` take the transform as a parameter instead of capturing it, so the only link the
// closures keep to the target is the Ref.
template <class Get, class Set>
TweenHandle MakeTransformTween(Transform& target, Get get, Set set, glm::vec3 end, float duration) {
  auto* m = TweenManager::Of();
  if (!m) return {};
  Ref<Transform> ref = &target;
  auto start = std::make_shared<glm::vec3>();
  return m->CreateTween(
      duration,
      [ref, start, get] {
        Transform* t = ref.Get();
        if (!t) return false;
        *start = get(*t);
        return true;
      },
      [ref, start, set, end](float e) {
        Transform* t = ref.Get();
        if (!t) return false;
        set(*t, *start + (end - *start) * e);
        return true;
      });
}

// Gives the end angles to interpolate towards, which may lie outside one turn. From 350 to 10
// degrees, Fast adds a delta of +20 and returns 370, so the angle climbs by 20; FastBeyond360
// returns 10 and it runs back through 340.
glm::vec3 RotationEnd(const glm::vec3& start, const glm::vec3& end, RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return end;
  return start + glm::vec3(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
}

// Unlike the other transform tweens, this one shares its end as well as its start: in Fast mode
// the end depends on the angles read when the tween begins.
template <class Get, class Set>
TweenHandle MakeRotateTween(Transform& target, Get get, Set set, glm::vec3 end, float duration, RotateMode mode) {
  auto* m = TweenManager::Of();
  if (!m) return {};
  Ref<Transform> ref = &target;
  auto from = std::make_shared<glm::vec3>();
  auto to = std::make_shared<glm::vec3>();
  return m->CreateTween(
      duration,
      [ref, from, to, get, end, mode] {
        Transform* t = ref.Get();
        if (!t) return false;
        *from = get(*t);
        *to = RotationEnd(*from, end, mode);
        return true;
      },
      [ref, from, to, set](float e) {
        Transform* t = ref.Get();
        if (!t) return false;
        set(*t, *from + (*to - *from) * e);
        return true;
      });
}

}  // namespace

TweenHandle DoMove(Transform& target, const glm::vec3& end, float duration) {
  return MakeTransformTween(
      target, [](Transform& t) { return t.Position(); }, [](Transform& t, const glm::vec3& v) { t.SetPosition(v); },
      end, duration);
}

// Interpolates in the parent's space, so the path travels with a moving parent; DoMove rewrites
// the world position at each step instead.
TweenHandle DoLocalMove(Transform& target, const glm::vec3& end, float duration) {
  return MakeTransformTween(
      target, [](Transform& t) { return t.LocalPosition(); },
      [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); }, end, duration);
}

TweenHandle DoScale(Transform& target, const glm::vec3& end, float duration) {
  return MakeTransformTween(
      target, [](Transform& t) { return t.LocalScale(); }, [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); },
      end, duration);
}

TweenHandle DoScale(Transform& target, float end, float duration) {
  return DoScale(target, glm::vec3(end), duration);
}

TweenHandle DoJump(Transform& target, const glm::vec3& end, float jumpPower, int jumps, float duration) {
  auto* m = TweenManager::Of();
  if (!m) return {};
  Ref<Transform> ref = &target;
  auto start = std::make_shared<glm::vec3>();
  // Zero or negative counts become one hop; with 0 hops, u below would stay 0 and the path would
  // never rise.
  const int hops = jumps < 1 ? 1 : jumps;
  return m->CreateTween(
      duration,
      [ref, start] {
        Transform* t = ref.Get();
        if (!t) return false;
        *start = t->Position();
        return true;
      },
      [ref, start, end, jumpPower, hops](float e) {
        Transform* t = ref.Get();
        if (!t) return false;
        // The straight part uses the unclamped e, so an overshooting ease runs past `end`, while
        // the clamped u keeps the hops within their count.
        glm::vec3 p = *start + (end - *start) * e;
        // Each hop is a parabola: 4p(1 - p) rises to 1 at its middle and is 0 at both ends.
        const float u = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(hops);
        // The fraction of the current hop. With 2 hops, e = 0.25 gives u = 0.5 and phase 0.5, the
        // full jumpPower; e = 0.5 gives u = 1 and phase 0, back on the line.
        float phase = u - std::floor(u);
        if (u >= static_cast<float>(hops)) phase = 0;
        p.y += jumpPower * 4.0f * phase * (1.0f - phase);
        t->SetPosition(p);
        return true;
      });
}

TweenHandle DoLocalRotate(Transform& target, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
  return MakeRotateTween(
      target, [](Transform& t) { return t.LocalEulerAngles(); },
      [](Transform& t, const glm::vec3& v) { t.SetLocalEulerAngles(v); }, eulerDegrees, duration, mode);
}

TweenHandle DoRotate(Transform& target, const glm::vec3& eulerDegrees, float duration, RotateMode mode) {
  return MakeRotateTween(
      target, [](Transform& t) { return t.EulerAngles(); }, [](Transform& t, const glm::vec3& v) { t.SetEulerAngles(v); },
      eulerDegrees, duration, mode);
}

// The overloads differ only in value type, which needs subtraction, addition and scaling by a
// float. Passing std::function is what lets MakeValueTween test for an empty getter or setter.
TweenHandle TweenTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return MakeValueTween<float>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle TweenTo(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                    const glm::vec2& end, float duration) {
  return MakeValueTween<glm::vec2>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle TweenTo(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& end, float duration) {
  return MakeValueTween<glm::vec3>(std::move(getter), std::move(setter), end, duration);
}
TweenHandle TweenTo(std::function<glm::vec4()> getter, std::function<void(const glm::vec4&)> setter,
                    const glm::vec4& end, float duration) {
  return MakeValueTween<glm::vec4>(std::move(getter), std::move(setter), end, duration);
}

TweenHandle CreateSequence() {
  auto* m = TweenManager::Of();
  return m ? m->CreateSequence() : TweenHandle{};
}

}  // namespace engine

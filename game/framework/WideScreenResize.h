// WideScreenResize: on screens less tall, relative to their width, than the 640 x 1136 reference,
// makes the canvas scaler on its object fit the height (match weight 1), so nothing is cut at the
// top or bottom. Runs once when created; without a canvas scaler it does nothing.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class WideScreenResize : public engine::Component {
 public:
  static constexpr glm::vec2 ScreenSize{640.0f, 1136.0f};

  // Height / width of the reference: 1.775.
  const float WideScreenJudgeRate = ScreenSize.y / ScreenSize.x;

  void Awake() override;

  // Whether a screen of `width` x `height` pixels is judged wide (ratio strictly below 1.775).
  static bool IsWideScreen(int width, int height);
};

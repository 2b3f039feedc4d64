// CanvasScaler: how many screen pixels one canvas unit covers. "Scale with screen size" compares the
// screen with a reference resolution (640 x 1136) and blends, in log space, between fitting the
// width (match weight 0) and fitting the height (weight 1); "constant pixel size" uses a fixed factor.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiChanges.h"

#include "engine/assets/Describe.h"
#define SNOWROLL_UI_SCALER_NAMES 1

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

#ifdef SNOWROLL_UI_SCALER_NAMES
template <>
struct EnumTraits<CanvasScaleMode> {
  static constexpr EnumName<CanvasScaleMode> names[] = {
      {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
      {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};
#endif

class CanvasScaler : public Component {
 public:
  static constexpr glm::vec2 kReferenceResolution{640.0f, 1136.0f};

  CanvasScaleMode ScaleMode() const { return _uiScaleMode; }
  void SetScaleMode(CanvasScaleMode mode) { SetUiValue(_uiScaleMode, mode); }
  glm::vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(glm::vec2 r) { SetUiValue(_referenceResolution, r); }
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float weight) { SetUiValue(_matchWidthOrHeight, weight); }
  float ConstantScaleFactor() const { return _scaleFactor; }
  void SetConstantScaleFactor(float f) { SetUiValue(_scaleFactor, f); }

  // Screen pixels per canvas unit for a screen of `screen` pixels.
  float ScaleFactorFor(glm::vec2 screen) const;
  // The blend itself: 2 ^ lerp(log2(w / refW), log2(h / refH), match), match clamped to [0, 1].
  static float ComputeScaleFactor(glm::vec2 screen, glm::vec2 reference, float match);

  template <class D>
  static void Describe(D& d) {
    d.Field("uiScaleMode", &CanvasScaler::_uiScaleMode);
    d.Field("referenceResolution", &CanvasScaler::_referenceResolution);
    d.Field("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
    d.Field("scaleFactor", &CanvasScaler::_scaleFactor);
  }

 private:
  CanvasScaleMode _uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
  glm::vec2 _referenceResolution = kReferenceResolution;
  float _matchWidthOrHeight = 0.0f;
  float _scaleFactor = 1.0f;
};

}  // namespace engine

// IslandView: label and material set-up, and the brightening on landing.
#include "game/goal/IslandView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "game/util/WholeNumberText.h"

namespace {

// The shortest plain decimal that reads back as the same float ("2", "2.5", "10", "0.1").
std::string ShortNumber(float value) {
  char text[64];
  // Tries one more significant digit each round until the text reads back as the same float. For
  // 2.5, one digit gives "2", which fails, and two give "2.5".
  for (int precision = 1; precision <= 9; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
    // %g turns to exponent form when the precision is too small for the whole part: 10 at one
    // digit is "1e+01", equal in value but rejected, and two digits give "10".
    const bool plain = std::string_view(text).find('e') == std::string_view::npos;
    if (plain && std::strtof(text, nullptr) == value) return text;
  }
  // Reached by values with no plain form within nine digits, such as 1e10, which keeps its
  // exponent, and by NaN, which never compares equal.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

}  // namespace

std::string IslandView::LabelText(float scoreRate) {
  return "\xC3\x97" + ShortNumber(scoreRate);  // U+00D7 multiplication sign
}

std::string IslandView::MaterialPath(float scoreRate) {
  return "Materials/Goal/Island_" + WholeNumberText(scoreRate);
}

float IslandView::LabelOpacity(const glm::vec3& eye, const glm::vec3& label, const glm::vec3& passer) {
  // Positive while the label is farther from the eye than the passer. A label at 11 and a passer
  // at 10 give a lead of 1, so an opacity of 0.5.
  const float lead = glm::length(label - eye) - glm::length(passer - eye);
  return std::clamp(lead / kLabelFadeDistance, 0.0f, 1.0f);
}

void IslandView::Init() {
  if (engine::TextLabel* label = _scoreRateText.Get()) {
    label->SetText(LabelText(_scoreRate));
    // Kept as the base for LateUpdate, which scales this value and not the label's current alpha;
    // otherwise each frame would fade the label further.
    _labelAlpha = label->Color().a;
  }
  const std::string path = MaterialPath(_scoreRate);
  _mat = engine::Engine::Current().Of<engine::AssetDatabase>().Load<engine::Material>(path);
  if (!_mat) return;  // a missing material: the island keeps its authored one and never lights up
  if (engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetSharedMaterial(_mat);
}

void IslandView::Enter() {
  // Noted before the material check, so a landing counts for the final multiplier even on an
  // island that cannot light up.
  _enteredStep = static_cast<long long>(engine::Engine::Current().GetTime().fixedStepCount);
  engine::MeshRenderer* renderer = _renderer.Get();
  if (!_mat || !renderer) return;
  float h = 0, s = 0, v = 0;
  // Reads the loaded material, not the renderer's instance, so a second landing gives the same
  // colour. A saturation of 0.5 becomes 0.6 each time.
  engine::RGBToHSV(_mat->Color(), h, s, v);
  engine::Color lit = engine::HSVToRGB(h, s * 1.2f, 1.0f, true);
  lit.a = 1.0f;
  renderer->GetMaterial()->SetColor(lit);
}

void IslandView::HideLabel() {
  if (engine::TextLabel* label = _scoreRateText.Get()) label->GetGameObject().SetActive(false);
}

void IslandView::LateUpdate() {
  engine::TextLabel* label = _scoreRateText.Get();
  engine::Transform* passer = _passer.Get();
  engine::Camera* camera = engine::Camera::Main();
  if (!label || !passer || !camera) return;
  glm::vec4 color = label->Color();
  color.a = _labelAlpha * LabelOpacity(camera->GetTransform().Position(), label->GetTransform().Position(),
                                       passer->Position());
  label->SetColor(color);
}

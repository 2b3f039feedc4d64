// IslandView: one island of the goal course. Init shows its score multiplier ("×2") on its label
// and gives its body the island material of that multiplier ("Materials/Goal/Island_02"); Enter,
// when the character lands, brightens the body's own material instance from the loaded material's
// colour (value 1, saturation × 1.2). Without that material the island keeps the material it was
// authored with and does not light up. While a passer is set (the goal character), the label fades
// out as the character comes as near the camera as the label: a label nearer the camera than the
// character would stand over the ball and the character, so it gives way once they reach it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextLabel.h"

class IslandView : public engine::Component {
 public:
  // "×{0}": the multiplier in its shortest text form (2 gives "×2", 2.5 gives "×2.5").
  static std::string LabelText(float scoreRate);
  // "Materials/Goal/Island_{0:00}": the multiplier rounded (halves away from zero), at least two digits.
  static std::string MaterialPath(float scoreRate);

  // How opaque the label is seen from `eye` with the passer at `passer`: 1 while the label stands at
  // least `kLabelFadeDistance` farther from the eye than the passer, 0 once it is as near as the passer.
  static constexpr float kLabelFadeDistance = 2.0f;
  static float LabelOpacity(const glm::vec3& eye, const glm::vec3& label, const glm::vec3& passer);

  void Init();
  void Enter();
  // The physics step of the latest landing on this island (-1: never landed on); the island landed
  // on last is where the goal run ends.
  long long EnteredStep() const { return _enteredStep; }
  void LateUpdate() override;
  // Takes the multiplier label away (the run is over and its result is shown).
  void HideLabel();
  void SetPasser(engine::Transform* passer) { _passer = passer; }

  float ScoreRate() const { return _scoreRate; }
  void SetScoreRate(float rate) { _scoreRate = rate; }
  void SetScoreRateText(engine::TextLabel* label) { _scoreRateText = label; }
  void SetRenderer(engine::MeshRenderer* renderer) { _renderer = renderer; }
  engine::MeshRenderer* Renderer() const { return _renderer.Get(); }
  // The island material loaded by Init (nullptr before Init or when it is missing).
  const std::shared_ptr<engine::Material>& LoadedMaterial() const { return _mat; }

  template <class D>
  static void Describe(D& d) {
    d.Field("_scoreRate", &IslandView::_scoreRate);
    d.Field("_scoreRateText", &IslandView::_scoreRateText);
    d.Field("_renderer", &IslandView::_renderer);
  }

 private:
  float _scoreRate = 0.0f;
  engine::Ref<engine::TextLabel> _scoreRateText;
  engine::Ref<engine::MeshRenderer> _renderer;
  std::shared_ptr<engine::Material> _mat;
  long long _enteredStep = -1;
  engine::Ref<engine::Transform> _passer;
  float _labelAlpha = 1.0f;  // the label's own alpha, scaled by LabelOpacity
};

// PlayFeedback and SceneMusic; see PlayFeedback.h.
#include "game/framework/PlayFeedback.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/TypeRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Screen.h"
#include "game/core/CharaVM.h"
#include "game/core/states/BattleState.h"
#include "game/framework/ClearPopup.h"
#include "game/framework/GameOverPopup.h"
#include "game/framework/SEUtil.h"
#include "game/framework/UIController.h"
#include "game/framework/VeskAudioManager.h"
#include "game/framework/VeskPopupManager.h"
#include "game/framework/VeskVibrateManager.h"

namespace {

// Asks for the singleton at each call, so a scene without a vibrator stays silent instead of
// failing.
void Vibrate(VibrateType type) {
  if (VeskVibrateManager* v = VeskVibrateManager::I()) v->Vibrate(type);
}

// Where a world point shows on a canvas (canvas units from its lower-left corner); false behind
// the camera.
bool CanvasPoint(const glm::vec3& world, const engine::Canvas& canvas, glm::vec2& out) {
  // Projects by hand: world to clip space, divide by w, then to pixels and canvas units. `out` is
  // written only when the result is true, so callers must check the result before they read it.
  const engine::Camera* camera = engine::Camera::Main();
  const glm::vec2 screen = engine::Screen::Of().Size();
  if (!camera || screen.x <= 0.0f || screen.y <= 0.0f) return false;
  const glm::vec4 clip = camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix() * glm::vec4(world, 1.0f);
  // At or near zero w the divide below would blow up, and a negative w would mirror a point behind
  // the camera onto the screen.
  if (clip.w <= 1e-4f) return false;
  const glm::vec2 ndc(clip.x / clip.w, clip.y / clip.w);
  const float scale = canvas.ScaleFactor();
  if (!(scale > 0.0f)) return false;
  // Maps -1...1 to 0...1, then to pixels, then to canvas units: ndc x 0 on a screen 1080 pixels
  // wide with scale factor 2 gives 0.5 * 1080 / 2 = 270.
  out = (ndc * 0.5f + 0.5f) * screen / scale;
  return true;
}

}  // namespace

CharaVM* PlayFeedback::Player() {
  return CharaVM::FindPlayer(_player);
}

void PlayFeedback::Start() {
  // Every button of the popups clicks (they are switched off until they open).
  if (VeskPopupManager* popups = VeskPopupManager::I()) {
    // The casts to the shared base let one list hold two popup types; either pointer may be null
    // and is then skipped.
    for (engine::Component* popup : {static_cast<engine::Component*>(popups->GetClearPopup()),
                                     static_cast<engine::Component*>(popups->GetGameOverPopup())}) {
      if (!popup) continue;
      for (engine::Button* button : popup->GetComponentsInChildren<engine::Button>(true))
        button->OnClick().AddListener([] { SEUtil::PlayIfDefied(kButtonSE); });
    }
  }
}

// Compares the match's phase with the one stored by the previous call, so the end sounds play on
// the frame of the change and not on the frames after it.
void PlayFeedback::WatchMatch(const CharaVM& player) {
  const auto* battle = dynamic_cast<const BattleState*>(player.CurrentState());
  // Outside a battle state the phase is kept as 0, which Update reads as "no match going on".
  const int phase = battle ? static_cast<int>(battle->CurrentPhase()) : 0;
  if (battle && battle->CurrentPhase() == BattleState::Phase::Wrestle) {
    for (const engine::Touch& t : engine::Input::Of().Pointers()) {
      if (t.phase == engine::TouchPhase::Began) {
        SEUtil::PlayIfDefied(kTapSE);
        // One knock a frame is enough: two fingers landing together sound once.
        break;
      }
    }
  }
  if (phase != _matchPhase && battle) {
    if (battle->CurrentPhase() == BattleState::Phase::Won) SEUtil::PlayIfDefied(kWinSE);
    if (battle->CurrentPhase() == BattleState::Phase::Lost) SEUtil::PlayIfDefied(kLoseSE);
  }
  _matchPhase = phase;
}

// Looks at the player first and the popups second. The order matters: WatchMatch refreshes
// _matchPhase, which the goal sound below depends on. Events are found by comparing with the
// values stored at the last look, so several pickups within one frame show as one summed gain.
void PlayFeedback::Update() {
  if (CharaVM* player = Player()) {
    WatchMatch(*player);
    const float score = player->Prop()->Score().Value();
    const int level = player->Prop()->Level().Value();
    // Without this check a score already present at the first look would count as a pickup: 30
    // against the initial _lastScore of 0 would be a gain of 30.
    if (_seen) {
      const float gain = score - _lastScore;
      // From 10 to 13 the gain is 3, a pickup; from 13 to 12 it is -1, snow spent. The small
      // negative limit below keeps rounding noise from sounding as building.
      if (gain >= kPickupMinGain) OnPickup(*player, gain);
      if (gain < -1e-4f) SEUtil::PlayIfDefied(kBuildSE);
      // _highestLevel is raised only further down, so here it still holds the best before this
      // frame. With a best of 3, falling to 2 and returning to 3 does nothing, while reaching 4
      // fires.
      if (level > _highestLevel) OnLevelUp(*player);
    }
    _seen = true;
    _lastScore = score;
    _highestLevel = std::max(_highestLevel, level);
  }
  if (VeskPopupManager* popups = VeskPopupManager::I()) {
    const bool clear = popups->IsClearPopupOpen();
    const bool gameOver = popups->IsGameOverPopupOpen();
    // Reacts only to the change from closed to open; storing both flags below each frame lets a
    // popup that closes and opens again be answered again.
    if (clear && !_clearOpen && popups->GetClearPopup()) {
      // The goal gate ends a run before the time is up (a match has its own fanfare).
      const UIController* ui = UIController::I();
      if (ui && !ui->TimeIsUp() && _matchPhase == 0) SEUtil::PlayIfDefied(kGoalSE);
      OnPopupOpened(popups->GetClearPopup()->GetGameObject());
    }
    if (gameOver && !_gameOverOpen && popups->GetGameOverPopup())
      OnPopupOpened(popups->GetGameOverPopup()->GetGameObject());
    _clearOpen = clear;
    _gameOverOpen = gameOver;
  }
}

// The count and the vibration come before the label checks, so they happen even when no text can
// be shown.
void PlayFeedback::OnPickup(const CharaVM& player, float gain) {
  ++_pickups;
  Vibrate(VibrateType::Selection);
  if (_floats.empty()) return;
  // Labels take turns: with three of them and _nextFloat at 7, the index is 1. The empty check
  // above keeps the divisor from being zero.
  engine::UiText* label = _floats[_nextFloat % _floats.size()].Get();
  // Advances before the label is checked, so an empty slot costs one pickup its text and the next
  // pickup moves on.
  ++_nextFloat;
  engine::RectLayout* layout = label ? label->GetComponent<engine::RectLayout>() : nullptr;
  engine::Canvas* canvas = label ? engine::Canvas::Of(label->GetGameObject()) : nullptr;
  glm::vec2 at;
  if (!layout || !canvas || !CanvasPoint(player.GetTransform().Position() + glm::vec3(0.0f, 2.2f, 0.0f), *canvas, at))
    return;
  std::string shown(1, '+');  // appended: GCC 12 warns falsely (-Wrestrict) on "+" + a temporary
  // Rounds to the nearest whole number, halves up: 2.4 shows "+2". The smallest gain that gets
  // here, 0.5, shows "+1", so "+0" cannot appear.
  shown += std::to_string(static_cast<int>(std::lround(gain)));
  label->SetText(shown);
  label->GetGameObject().SetActive(true);
  // Both anchors go to the lower-left corner, the origin CanvasPoint measures from, so `at` serves
  // as the anchored position unchanged.
  layout->SetAnchorMin({0.0f, 0.0f});
  layout->SetAnchorMax({0.0f, 0.0f});
  layout->SetAnchoredPosition(at);
  glm::vec4 color = label->Color();
  // The previous use of this label faded it to alpha 0, so it has to be made opaque again.
  color.a = 1.0f;
  label->SetColor(color);
  engine::GameObject& object = label->GetGameObject();
  // The rise and the fade run side by side for the same time, and the fade switches the object off
  // at its end. The lambdas hold raw pointers, so both tweens are linked to the label's object.
  engine::TweenTo([layout] { return layout->AnchoredPosition(); },
                  [layout](const glm::vec2& p) { layout->SetAnchoredPosition(p); }, at + glm::vec2(0.0f, kFloatRise),
                  kFloatDuration)
      .SetEase(engine::Ease::OutCubic)
      .SetLink(object);
  engine::TweenTo([label] { return label->Color().a; },
                  [label](float a) {
                    glm::vec4 c = label->Color();
                    c.a = a;
                    label->SetColor(c);
                  },
                  0.0f, kFloatDuration)
      .SetEase(engine::Ease::InQuad)
      .SetLink(object)
      .OnComplete([&object] { object.SetActive(false); });
}

// Each part stands alone: without a view, ball or burst the sound, vibration and banner still
// follow, and a missing banner ends the method only after those.
void PlayFeedback::OnLevelUp(const CharaVM& player) {
  ++_levelUps;
  if (CharaView* view = player.View()) {
    if (SnowBallView* ball = view->SnowBall()) {
      ball->Pop(player.Prop()->SnowBallScale().Value());
      if (engine::ParticleSystem* burst = _levelUpBurst.Get()) {
        const engine::Transform* top = ball->TopPoint();
        // Without a top point the burst starts from the ball's own position.
        burst->GetTransform().SetPosition(top ? top->Position() : ball->GetTransform().Position());
        burst->Play();
      }
    }
  }
  SEUtil::PlayIfDefied(kLevelUpSE);
  Vibrate(VibrateType::Medium);
  engine::UiText* banner = _banner.Get();
  if (!banner) return;
  engine::GameObject& object = banner->GetGameObject();
  object.SetActive(true);
  const float size = banner->FontSize() > 0.0f ? banner->FontSize() : 80.0f;
  // Starts at half size and grows back: 80 drops to 40, then returns to 80, passing it briefly
  // because of the OutBack ease.
  banner->SetFontSize(size * 0.5f);
  glm::vec4 color = banner->Color();
  color.a = 1.0f;
  banner->SetColor(color);
  auto fade = [banner](float a) {
    glm::vec4 c = banner->Color();
    c.a = a;
    banner->SetColor(c);
  };
  // Runs in sequence: 0.3 s growing, 0.6 s holding, 0.3 s fading, so the banner is switched off
  // after about 1.2 s.
  engine::CreateSequence()
      .Append(engine::TweenTo([banner] { return banner->FontSize(); }, [banner](float s) { banner->SetFontSize(s); },
                              size, 0.3f)
                  .SetEase(engine::Ease::OutBack))
      .AppendInterval(0.6f)
      .Append(engine::TweenTo([banner] { return banner->Color().a; }, fade, 0.0f, 0.3f))
      .AppendCallback([&object, banner, size] {
        banner->SetFontSize(size);
        object.SetActive(false);
      })
      .SetLink(object);
}

void PlayFeedback::OnPopupOpened(engine::GameObject& popup) {
  ++_popupsOpened;
  SEUtil::PlayIfDefied(kPopupSE);
  // The title pops in; the button stays where it is, so a tap made as the popup appears lands.
  for (engine::UiText* text : popup.GetComponentsInChildren<engine::UiText>()) {
    // The title is found by its object's name; a popup without a "Title" text gets the sound
    // alone.
    if (text->GetGameObject().Name() != "Title") continue;
    const float size = text->FontSize();
    text->SetFontSize(size * 0.6f);
    engine::TweenTo([text] { return text->FontSize(); }, [text](float s) { text->SetFontSize(s); }, size, 0.35f)
        .SetEase(engine::Ease::OutBack)
        .SetLink(text->GetGameObject());
    break;
  }
}

void SceneMusic::Start() {
  // With no name set, no music is requested.
  if (_bgmName.empty()) return;
  if (VeskAudioManager* audio = VeskAudioManager::I()) audio->PlayBGM(_bgmName, true, AssetLoadType::Builtin);
}

void RegisterFeedbackTypes(engine::TypeRegistry& registry) {
  registry.Component<PlayFeedback>("PlayFeedback");
  registry.Component<SceneMusic>("SceneMusic");
}

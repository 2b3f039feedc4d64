// The clear popup's button: reload first, close after; the load takes effect at the end of the frame.
#include "game/framework/ClearPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void ReloadSceneAndClose(engine::Component& popup) {
  engine::Engine::Current().GetWorld().ReloadActiveScene();
  popup.GetGameObject().SetActive(false);
}

void ClearPopup::Start() {
  if (engine::Button* button = _nextBtn.Get()) {
    engine::Ref<ClearPopup> self(this);
    button->OnClick().AddListener([self] {
      if (ClearPopup* popup = self.Get()) popup->OnNext();
    });
  }
}

void ClearPopup::OnNext() { ReloadSceneAndClose(*this); }

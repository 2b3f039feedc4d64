// BaseAfterGimmick: an optional piece that follows a gimmick. When a gimmick has one, reaching the
// gimmick's end does not by itself move the character on to the next field.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/StageObjectTypes.h"

class BaseAfterGimmick : public engine::Component {
 public:
  ::AfterGimmickType AfterGimmickType() const { return _afterGimmickType; }
  float Depth() const { return _depth; }
  float Width() const { return _width; }
  float Height() const { return _height; }
  engine::Transform* EndTransform() const { return _endTransform.Get(); }
  int CharacterID() const { return _characterId; }

  virtual void Init(int charaId) { _characterId = charaId; }
  // Nothing to colour in this base piece.
  virtual void SetMaterial() {}

  template <class D>
  static void Describe(D& d) {
    d.Field("AfterGimmickType", &BaseAfterGimmick::_afterGimmickType);
    d.Field("Depth", &BaseAfterGimmick::_depth);
    d.Field("Width", &BaseAfterGimmick::_width);
    d.Field("Height", &BaseAfterGimmick::_height);
    d.Field("EndTransform", &BaseAfterGimmick::_endTransform);
  }

 protected:
  ::AfterGimmickType _afterGimmickType = ::AfterGimmickType::None;
  float _depth = 0.0f;
  float _width = 0.0f;
  float _height = 0.0f;
  engine::Ref<engine::Transform> _endTransform;
  int _characterId = 0;
};

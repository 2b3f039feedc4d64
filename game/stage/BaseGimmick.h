// BaseGimmick: an obstacle piece standing in a field that a character crosses in a state of its
// own. It belongs to one character, takes that character's material ("Materials/Chara{id}") and
// marks its crossing with triggers tagged "GimmickStart" and "GimmickEnd"; an end wall closes the
// far side behind a character that has crossed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/StageObjectTypes.h"
#include "game/stage/BaseAfterGimmick.h"

class BaseGimmick : public engine::Component {
 public:
  ::GimmickType GimmickType() const { return _gimmickType; }
  float Depth() const { return _depth; }
  float Height() const { return _height; }
  engine::Transform* StartTransform() const { return _start.Get(); }
  engine::Transform* EndTransform() const { return _end.Get(); }
  engine::GameObject* EndWall() const { return _endWall.Get(); }
  const std::vector<engine::Ref<engine::MeshRenderer>>& Renderers() const { return _renderers; }

  BaseAfterGimmick* AfterGimmick() const { return _afterGimmick.Get(); }
  void SetAfterGimmick(BaseAfterGimmick* afterGimmick) { _afterGimmick = afterGimmick; }
  bool HasAfterGimmick() const { return _afterGimmick.Get() != nullptr; }

  int CharaId() const { return _charaId; }
  float StartPosZ() const { return _startPosZ; }
  bool IsComplete() const { return _isComplete; }

  // Owner, the start point's world Z at this moment, then the owner's material.
  virtual void Init(int charaId);
  // The material "Materials/Chara{charaId}" on every listed renderer (empty entries skipped; a
  // missing material leaves the renderers as they are).
  virtual void SetMaterial(int charaId);

  // For gimmicks built in code (tests, tools).
  void SetParts(engine::Transform* start, engine::Transform* end, engine::GameObject* endWall,
                std::vector<engine::Ref<engine::MeshRenderer>> renderers) {
    _start = start;
    _end = end;
    _endWall = endWall;
    _renderers = std::move(renderers);
  }

  template <class D>
  static void Describe(D& d) {
    d.Field("_gimmickType", &BaseGimmick::_gimmickType);
    d.Field("_depth", &BaseGimmick::_depth);
    d.Field("_height", &BaseGimmick::_height);
    d.Field("_start", &BaseGimmick::_start);
    d.Field("_end", &BaseGimmick::_end);
    d.Field("_endWall", &BaseGimmick::_endWall);
    d.Field("_renderers", &BaseGimmick::_renderers);
  }

 protected:
  ::GimmickType _gimmickType = ::GimmickType::None;
  float _depth = 0.0f;
  float _height = 0.0f;
  engine::Ref<engine::Transform> _start;
  engine::Ref<engine::Transform> _end;
  engine::Ref<engine::GameObject> _endWall;
  std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
  engine::Ref<BaseAfterGimmick> _afterGimmick;
  int _charaId = 0;
  float _startPosZ = 0.0f;
  bool _isComplete = false;
};

// BaseAfterGimmick: an optional piece that follows a gimmick. When a gimmick has one, reaching the
// gimmick's end does not by itself move the character on to the next field.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/StageObjectTypes.h"

class BaseAfterGimmick : public engine::Component {
 public:
  ::AfterGimmickType AfterGimmickType() const { return _afterGimmickType; }
  float Depth() const { return _depth; }
  float Width() const { return _width; }
  float Height() const { return _height; }
  engine::Transform* EndTransform() const { return _endTransform.Get(); }
  int CharacterID() const { return _characterId; }
  // The parts a subclass colours for the owning character (empty entries allowed).
  const std::vector<engine::Ref<engine::MeshRenderer>>& Renderers() const { return _renderers; }
  void SetRenderers(std::vector<engine::Ref<engine::MeshRenderer>> renderers) { _renderers = std::move(renderers); }

  virtual void Init(int charaId) { _characterId = charaId; }
  // The base piece colours nothing, whatever `_renderers` lists.
  virtual void SetMaterial() {}

  template <class D>
  static void Describe(D& d) {
    d.Field("AfterGimmickType", &BaseAfterGimmick::_afterGimmickType);
    d.Field("Depth", &BaseAfterGimmick::_depth);
    d.Field("Width", &BaseAfterGimmick::_width);
    d.Field("Height", &BaseAfterGimmick::_height);
    d.Field("EndTransform", &BaseAfterGimmick::_endTransform);
    d.Field("_renderers", &BaseAfterGimmick::_renderers);
  }

 protected:
  ::AfterGimmickType _afterGimmickType = ::AfterGimmickType::None;
  float _depth = 0.0f;
  float _width = 0.0f;
  float _height = 0.0f;
  engine::Ref<engine::Transform> _endTransform;
  int _characterId = 0;
  std::vector<engine::Ref<engine::MeshRenderer>> _renderers;
};

// OutlineMaskBuilder: the outlined layer's meshes and the screen rectangle they cover.
#include "engine/render/OutlineMask.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

// Gathers the instances to be outlined and turns their meshes' boxes into a pixel rectangle. Build
// stops at the first unmet condition, then walks the registry's mesh renderers once, adding
// transforms to the mask and widening the rectangle with box corners. BoundsOf supplies the
// local-space boxes and rescans the vertices only when the mesh's version differs from the stored
// one; a new entry starts at the highest version number, so its first visit scans.
const OutlineMaskBuilder::Bounds& OutlineMaskBuilder::BoundsOf(const Mesh& mesh) {
  Bounds& b = _bounds[&mesh];
  if (b.version != mesh.Version()) {
    b.version = mesh.Version();
    b.min = b.max = mesh.vertices.empty() ? glm::vec3(0.0f) : mesh.vertices[0];
    for (const glm::vec3& v : mesh.vertices) {
      b.min = glm::min(b.min, v);
      b.max = glm::max(b.max, v);
    }
  }
  return b;
}

void OutlineMaskBuilder::Build(Engine& engine, RenderFrame& frame) {
  OutlineSetup& out = frame.outline;
  // Reset before the early returns below, so each of them leaves the frame without an outline.
  out.enabled = false;
  out.mask.clear();
  if (!_looked) {
    _looked = true;
    _settings = engine.Of<AssetDatabase>().Load<OutlineSettings>(OutlineSettings::kPath);
  }
  const OutlineSettings* settings = _settings.get();
  // The negated comparison also turns away a NaN width, which "Width <= 0" would let through.
  if (!settings || !settings->Enabled || !(settings->Width > 0.0f) || settings->Color.a <= 0.0f) return;
  RenderRegistry* registry = RenderRegistry::Find(engine.GetWorld());
  if (!registry) return;

  const glm::mat4 viewProjection = frame.camera.projection * frame.camera.view;
  // Starts inverted, so the first projected corner replaces both ends.
  glm::vec2 low(1e30f), high(-1e30f);
  for (RenderComponent* component : registry->Listed(RenderKind::Mesh)) {
    auto* r = static_cast<MeshRenderer*>(component);
    if (!r->Enabled() || !r->Visible() || r->IsDestroyPending()) continue;
    const GameObject& object = r->GetGameObject();
    if (object.Layer() != settings->Layer || object.IsSuspended() || !object.ActiveInHierarchy()) continue;
    const std::shared_ptr<Mesh>& mesh = r->DrawnMesh();
    if (!mesh || mesh->vertices.empty()) continue;
    const glm::mat4 model = r->GetTransform().LocalToWorldMatrix();
    for (uint32_t s = 0; s < mesh->subMeshes.size(); ++s) {
      if (mesh->subMeshes[s].empty()) continue;
      // Renderers sharing a mesh join one batch per sub-mesh, each adding its own matrix.
      auto it = std::find_if(out.mask.begin(), out.mask.end(),
                             [&](const MeshBatch& b) { return b.mesh == mesh && b.subMesh == s; });
      if (it == out.mask.end()) {
        it = out.mask.emplace(out.mask.end());
        it->mesh = mesh;
        it->subMesh = s;
      }
      it->instances.push_back(model);
    }
    // The mesh's box corners on screen (those behind the eye make the rectangle the whole screen).
    const Bounds& b = BoundsOf(*mesh);
    for (int corner = 0; corner < 8; ++corner) {
      // The bits of the corner number choose max or min per axis: corner 5 (binary 101) is max x,
      // min y, max z.
      const glm::vec3 p(corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y, corner & 4 ? b.max.z : b.min.z);
      const glm::vec4 clip = viewProjection * model * glm::vec4(p, 1.0f);
      // Dividing by a w near or below zero would blow up or mirror the point.
      if (clip.w <= 1e-4f) {
        low = glm::vec2(-1.0f);
        high = glm::vec2(1.0f);
        continue;
      }
      const glm::vec2 ndc = glm::vec2(clip) / clip.w;
      low = glm::min(low, ndc);
      high = glm::max(high, ndc);
    }
  }
  if (out.mask.empty()) return;
  // A width of 4 on a 1440-pixel-tall frame becomes 6 pixels.
  out.width = settings->Width * static_cast<float>(frame.height) / 960.0f;
  out.color = settings->Color;
  // Normalised device coordinates (y up) to framebuffer pixels (y down), grown by the width and a
  // pixel of rounding, and kept on the screen.
  const float w = static_cast<float>(frame.width), h = static_cast<float>(frame.height);
  const float grow = std::ceil(out.width) + 2.0f;
  // At 2560 pixels wide with a grow of 8, a low x of -0.5 gives 640 - 8 = 632. The y lines swap
  // high and low because y flips.
  const float x0 = (std::max(low.x, -1.0f) + 1.0f) * 0.5f * w - grow;
  const float x1 = (std::min(high.x, 1.0f) + 1.0f) * 0.5f * w + grow;
  const float y0 = (1.0f - std::min(high.y, 1.0f)) * 0.5f * h - grow;
  const float y1 = (1.0f - std::max(low.y, -1.0f)) * 0.5f * h + grow;
  out.rect = glm::ivec4(std::clamp(static_cast<int>(std::floor(x0)), 0, frame.width),
                        std::clamp(static_cast<int>(std::floor(y0)), 0, frame.height),
                        std::clamp(static_cast<int>(std::ceil(x1)), 0, frame.width),
                        std::clamp(static_cast<int>(std::ceil(y1)), 0, frame.height));
  // Meshes wholly beyond an edge clamp to an empty rectangle, which leaves the outline off
  // although the mask is filled.
  out.enabled = out.rect.z > out.rect.x && out.rect.w > out.rect.y;
}

}  // namespace engine

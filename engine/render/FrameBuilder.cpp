// FrameBuilder: batching of mesh renderers and construction of the dynamic geometry.
#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureImage.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/NineSlice.h"

namespace engine {

// Each step mixes the running value, shifted, into the next hash, so the order of the fields
// counts and sub-meshes of one mesh with one material still spread over the table.
size_t FrameBuilder::BatchKeyHash::operator()(const BatchKey& k) const {
  size_t h = std::hash<const void*>()(k.mesh);
  h ^= std::hash<const void*>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= std::hash<uint32_t>()(k.subMesh) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

// The corners must go round the outline, not zigzag: the triangles are 0-1-2 and 0-2-3, which
// share the diagonal from 0 to 2.
void AppendQuad(DynamicBatch& batch, const glm::vec3 corners[4], const glm::vec2 uv[4], const glm::vec4& color,
                const glm::vec4& shape) {
  // Indices count from the start of the batch, so this is read before the vertices go in: with 8
  // already there, the quad becomes 8 to 11 and its indices 8, 9, 10, 8, 10, 11.
  const auto base = static_cast<uint32_t>(batch.vertices.size());
  for (int i = 0; i < 4; ++i) batch.vertices.push_back({corners[i], uv[i], color, shape});
  batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Each point gives two vertices, half a width to either side, and neighbouring pairs are joined by
// two triangles: three points make 6 vertices and 12 indices. With fewer than two points, no width
// or no length, the batch stays as it was.
void AppendRibbon(DynamicBatch& batch, const std::vector<glm::vec3>& points, const std::vector<glm::vec4>& colors,
                  float width, const glm::vec3& viewPosition, bool faceCamera, bool tile,
                  const glm::vec2& textureScale) {
  const size_t n = points.size();
  if (n < 2 || width <= 0.0f) return;
  float total = 0.0f;
  for (size_t i = 1; i < n; ++i) total += glm::length(points[i] - points[i - 1]);
  // Points that all coincide have no direction to follow, and the stretched u below divides by
  // this total.
  if (total <= 0.0f) return;
  const auto base = static_cast<uint32_t>(batch.vertices.size());
  float along = 0.0f;
  glm::vec3 lastSide(1.0f, 0.0f, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) along += glm::length(points[i] - points[i - 1]);
    // Taken from the neighbour before to the neighbour after, so a joint leans evenly between its
    // two segments; the end points use their single segment.
    glm::vec3 tangent = points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0];
    // A path that doubles back (A, B, A) has equal neighbours around B, and normalizing a zero
    // vector would spread NaN into the vertices.
    if (glm::dot(tangent, tangent) < 1e-12f) tangent = glm::vec3(0, 0, 1);
    tangent = glm::normalize(tangent);
    const glm::vec3 normal = faceCamera ? viewPosition - points[i] : glm::vec3(0, 1, 0);
    glm::vec3 side = glm::cross(normal, tangent);
    // The cross product vanishes where the ribbon runs along its normal, as with a line pointing
    // straight at the camera. The side of the point before keeps the width from collapsing there.
    if (glm::dot(side, side) < 1e-10f)
      side = lastSide;
    else
      side = glm::normalize(side);
    lastSide = side;
    // Tiled, the picture repeats once per ribbon width: 6 long and 0.5 wide ends at u = 12 with a
    // scale of 1. Stretched, u runs from 0 to 1 over the whole length.
    const float u = (tile ? along / width : along / total) * textureScale.x;
    // A list shorter than the points goes on with its last colour, so one entry colours the whole
    // ribbon; an empty list means white.
    const glm::vec4 c = colors.empty() ? glm::vec4(1.0f) : colors[std::min(i, colors.size() - 1)];
    const glm::vec4 shape(static_cast<float>(ShapeMode::Textured), 0, 0, 0);
    batch.vertices.push_back({points[i] - side * (width * 0.5f), {u, 0.0f}, c, shape});
    batch.vertices.push_back({points[i] + side * (width * 0.5f), {u, textureScale.y}, c, shape});
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    // a and b are the two sides at point i, c and d those at the next point: with base 0 and i = 1
    // they are 2, 3, 4 and 5.
    const uint32_t a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
    // Both windings are fine: dynamic geometry is drawn without culling.
    batch.indices.insert(batch.indices.end(), {a, c, b, b, c, d});
  }
}

namespace {

// Only the last batch is considered, because joining an earlier one would change the drawing
// order: text, picture, text stays three batches. The reference points into the vector, so it
// holds only until another batch is added.
DynamicBatch& BatchFor(std::vector<DynamicBatch>& batches, DynamicBatch::Texture texture, const std::string& path,
                       bool depthTest, bool fog) {
  // Consecutive items that share a texture share a draw.
  if (!batches.empty()) {
    DynamicBatch& last = batches.back();
    if (last.texture == texture && last.texturePath == path && last.depthTest == depthTest && last.fog == fog)
      return last;
  }
  DynamicBatch& b = batches.emplace_back();
  b.texture = texture;
  b.texturePath = path;
  b.depthTest = depthTest;
  b.fog = fog;
  return b;
}

// A missing material and one without a texture both give an untextured batch; fog is on when there
// is no material to say otherwise.
DynamicBatch& BatchForMaterial(std::vector<DynamicBatch>& batches, const Material* m) {
  if (m && !m->TexturePath().empty())
    return BatchFor(batches, DynamicBatch::Texture::Path, m->TexturePath(), true, m->Fog());
  return BatchFor(batches, DynamicBatch::Texture::None, std::string(), true, m ? m->Fog() : true);
}

// The layout is flat, with y down; right and down place it in space. World labels pass the
// reversed up vector as down, while screen text passes (0, 1, 0), since y already grows downwards
// there.
void AppendText(DynamicBatch& batch, TextLayoutCache& layouts, const Font& font, const std::string& text, float size,
                TextAlignment align, const glm::vec3& origin, const glm::vec3& right, const glm::vec3& down,
                const glm::vec4& color, float outline, glm::vec2 anchor) {
  const TextBlock& block = layouts.Get(font, text, size, align);
  // A block of 100 by 40 with anchor (0.5, 0.5) is shifted by (-50, -20).
  const glm::vec2 offset = -block.size * anchor;  // anchor (0.5, 0.5): centred on the origin
  // Outline width in atlas texels: a fraction of the line height at bake size, at most the room the
  // atlas leaves around each glyph.
  const float rim = std::min(outline * font.LineHeight(), 4.0f);
  const glm::vec4 shape(static_cast<float>(ShapeMode::Text), rim, 0, 0);
  for (const TextQuad& q : block.quads) {
    const glm::vec2 a = q.min + offset, b = q.max + offset;
    // Lower left, upper left, upper right, lower right; the uv list below must keep the same order
    // or the glyphs come out turned or mirrored.
    const glm::vec3 corners[4] = {origin + right * a.x + down * b.y, origin + right * a.x + down * a.y,
                                  origin + right * b.x + down * a.y, origin + right * b.x + down * b.y};
    const glm::vec2 uv[4] = {{q.uvMin.x, q.uvMax.y}, {q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y},
                             {q.uvMax.x, q.uvMax.y}};
    AppendQuad(batch, corners, uv, color, shape);
  }
}

}  // namespace

namespace {

// The cast is unchecked, so T must be the class that the registry lists under the kind passed in.
template <class T>
void TakeDrawable(const std::vector<RenderComponent*>& listed, std::vector<T*>& out) {
  for (RenderComponent* c : listed)
    if (c->Enabled() && World::Findable(*c)) out.push_back(static_cast<T*>(c));
}

// The first match in the registry's order wins, so a second enabled light or settings component
// has no effect on the frame. The cast has the same condition as in TakeDrawable.
template <class T>
T* FirstDrawable(const std::vector<RenderComponent*>& listed) {
  for (RenderComponent* c : listed)
    if (c->Enabled() && World::Findable(*c)) return static_cast<T*>(c);
  return nullptr;
}

}  // namespace

// Everything is reset before the registry is looked up, so the early return cannot leave pointers
// to the components of an earlier frame or another world.
void FrameBuilder::Collect(World& world) {
  _meshes = nullptr;
  _shadows.clear();
  _lines.clear();
  _trails.clear();
  _particles.clear();
  _labels.clear();
  _light = nullptr;
  _settings = nullptr;
  RenderRegistry* registry = RenderRegistry::Find(world);
  _registry = registry;
  if (!registry) return;  // nothing was ever enabled in this world
  // The registry drops components as they are disabled or destroyed; the check here also leaves out
  // those destroyed this frame and those under an object switched off by re-parenting.
  _meshes = &registry->Listed(RenderKind::Mesh);  // many: sorted out in one pass while batching
  TakeDrawable(registry->Listed(RenderKind::Shadow), _shadows);
  TakeDrawable(registry->Listed(RenderKind::Line), _lines);
  TakeDrawable(registry->Listed(RenderKind::Trail), _trails);
  TakeDrawable(registry->Listed(RenderKind::Particles), _particles);
  TakeDrawable(registry->Listed(RenderKind::Label), _labels);
  _light = FirstDrawable<Light>(registry->Listed(RenderKind::Light));
  _settings = FirstDrawable<RenderSettings>(registry->Listed(RenderKind::Settings));
}

// Reads the camera, width and height of the frame without setting them, so the caller has to
// supply them. Collect must run before the Add steps, which work only from the lists and pointers
// it leaves.
void FrameBuilder::Build(World& world, const UiDrawList* ui, RenderFrame& frame) {
  // The instance lists of the last frame keep their memory for this one.
  for (auto* batches : {&frame.opaque, &frame.transparent})
    for (MeshBatch& b : *batches) {
      // clear() drops the matrices but keeps the capacity. The lists are moved out before
      // frame.Clear(), and AddMeshes hands them to new batches.
      b.instances.clear();
      _spareInstances.push_back(std::move(b.instances));
    }
  frame.Clear();
  // AddLabels and AddUi dereference the font without a check, so one has to be in place by then.
  if (!frame.font) frame.font = Font::Fallback();
  Collect(world);

  if (Light* light = _light) {
    frame.light.direction = glm::normalize(light->Direction());
    // The intensity is multiplied into the colour here; the ambient part is passed on unscaled.
    frame.light.color = glm::vec3(light->Color()) * light->Intensity();
    frame.light.ambient = glm::vec3(light->Ambient());
  } else {
    // The frame is reused, so without this the light of an earlier frame would stay after its
    // component is gone.
    frame.light = LightSetup{};
  }
  if (RenderSettings* s = _settings) {
    frame.environment.skyTop = s->SkyTop();
    frame.environment.skyHorizon = s->SkyHorizon();
    frame.environment.fogColor = s->FogColor();
    frame.environment.fogStart = s->FogStart();
    frame.environment.fogEnd = s->FogEnd();
    frame.environment.fog = s->FogEnabled();
  } else {
    frame.environment = EnvironmentSetup{};
  }

  // Shadows, lines, trails, particles and world labels append to the same list, so this order is
  // the order of the world batches. The UI comes last and so follows the labels placed on the
  // screen.
  AddMeshes(frame);
  AddShadows(frame);
  AddLines(frame);
  AddTrails(frame);
  AddParticles(frame);
  AddLabels(frame);
  if (ui) AddUi(*ui, frame);
}

// glm stores columns, so m[c][r] over all c gives row r. For a point in the matrix's input space,
// x >= -w reads as dot(row3 + row0, point) >= 0; the six sums and differences are therefore the
// planes, with normals pointing inwards, and no matrix has to be inverted.
ViewVolume::ViewVolume(const glm::mat4& m) {
  const glm::vec4 row[4] = {{m[0][0], m[1][0], m[2][0], m[3][0]},
                            {m[0][1], m[1][1], m[2][1], m[3][1]},
                            {m[0][2], m[1][2], m[2][2], m[3][2]},
                            {m[0][3], m[1][3], m[2][3], m[3][3]}};
  // Clip space x, y in [-w, w]; z in [-w, w] (the wider of the two depth conventions).
  planes[0] = row[3] + row[0];
  planes[1] = row[3] - row[0];
  planes[2] = row[3] + row[1];
  planes[3] = row[3] - row[1];
  planes[4] = row[3] + row[2];
  planes[5] = row[3] - row[2];
  // With a normal of length 1, dot(normal, point) + w is a true distance, which SphereOutside
  // needs to compare it with a radius.
  for (glm::vec4& p : planes) {
    const float length = glm::length(glm::vec3(p));
    // A plane without a direction (a flattened projection) cuts nothing away.
    p = length > 1e-20f ? p / length : glm::vec4(0, 0, 0, 1);
  }
}

// Outside means wholly behind one plane. A sphere near a corner of the volume can miss it without
// being behind any single plane; it is then kept, which costs a draw but loses nothing visible.
bool ViewVolume::SphereOutside(const glm::vec3& c, float radius) const {
  for (const glm::vec4& p : planes)
    if (glm::dot(glm::vec3(p), c) + p.w < -radius) return true;
  return false;
}

// If even that farthest corner is behind a plane, the whole box is: for a normal of (1, 0, 0) only
// max.x matters. As with spheres, a box near a corner may be kept although it is out of view.
bool ViewVolume::BoxOutside(const glm::vec3& min, const glm::vec3& max) const {
  for (const glm::vec4& p : planes) {
    // The corner farthest along the plane's normal.
    const glm::vec3 far(p.x >= 0 ? max.x : min.x, p.y >= 0 ? max.y : min.y, p.z >= 0 ? max.z : min.z);
    if (glm::dot(glm::vec3(p), far) + p.w < 0.0f) return true;
  }
  return false;
}

// One pass over the listed renderers, with the cheap array tests before the component is touched.
// Index i means the same renderer in the list and in the mesh, sphere, cell and world arrays, so
// RefreshMeshes has to come before they are read.
void FrameBuilder::AddMeshes(RenderFrame& frame) {
  _opaqueIndex.clear();
  _transparentIndex.clear();
  if (!_meshes) return;
  const RenderRegistry::MeshInstances& instances = _registry->RefreshMeshes();
  const ViewVolume volume(frame.camera.projection * frame.camera.view);
  if (_culling) {
    const auto& cells = _registry->CellBounds();
    _cellVisible.resize(cells.size());
    // Each cell is tested once, so the renderers in a cell out of view are skipped without a
    // sphere test of their own.
    for (size_t c = 0; c < cells.size(); ++c) _cellVisible[c] = !volume.BoxOutside(cells[c].min, cells[c].max);
  }
  const glm::vec3 eye = frame.camera.position;
  const std::vector<RenderComponent*>& list = *_meshes;
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    if (!instances.mesh[i] || instances.sphere[i].w < 0.0f) continue;  // nothing to draw
    if (_culling && (!_cellVisible[instances.cell[i]] ||
                     volume.SphereOutside(glm::vec3(instances.sphere[i]), instances.sphere[i].w)))
      continue;
    auto* r = static_cast<MeshRenderer*>(list[i]);
    if (!r->Enabled() || !r->Visible() || r->IsDestroyPending()) continue;
    const GameObject& object = r->GetGameObject();
    // The registry drops renderers as they are switched off; this also leaves out those under an
    // object still being built or re-parented under an inactive one.
    if (object.IsSuspended() || !object.ActiveInHierarchy()) continue;
    const std::shared_ptr<Mesh>& mesh = r->DrawnMesh();
    if (!mesh || mesh->vertices.empty()) continue;
    const glm::mat4& model = instances.world[i];
    // Measured to the model's origin (the translation column), not to its surface; it serves only
    // to order the batches.
    const float depth = glm::length(glm::vec3(model[3]) - eye);
    const size_t materialCount = r->MaterialCount();
    for (uint32_t s = 0; s < mesh->subMeshes.size(); ++s) {
      if (mesh->subMeshes[s].empty()) continue;
      // Sub-meshes beyond the last material share it: with 2 materials, sub-mesh 3 uses slot 1.
      // With none, the slot is 0 and the subtraction is avoided, as it would wrap round in an
      // unsigned type.
      const size_t slot = std::min<size_t>(s, materialCount > 0 ? materialCount - 1 : 0);
      Material* material = slot == 0 ? r->FirstMaterial() : r->SharedMaterialAt(slot).get();
      // A missing material counts as opaque.
      const bool transparent = material && material->Transparent();
      auto& index = transparent ? _transparentIndex : _opaqueIndex;
      auto& batches = transparent ? frame.transparent : frame.opaque;
      const BatchKey key{mesh.get(), s, material};
      // The stored value is the position the new batch is about to get, so this must come before
      // emplace_back. Positions are kept instead of pointers because the vector moves its batches
      // as it grows.
      auto [it, inserted] = index.try_emplace(key, batches.size());
      if (inserted) {
        MeshBatch& b = batches.emplace_back();
        b.mesh = mesh;
        b.subMesh = s;
        if (materialCount > 0) b.material = r->SharedMaterialAt(slot);
        b.depth = depth;
        if (!_spareInstances.empty()) {
          b.instances = std::move(_spareInstances.back());
          _spareInstances.pop_back();
        }
      }
      MeshBatch& b = batches[it->second];
      b.instances.push_back(model);
      // The nearest instance decides where the whole batch is sorted.
      b.depth = std::min(b.depth, depth);
    }
  }
  // Transparent batches far to near; opaque near to far (less overdraw).
  std::stable_sort(frame.transparent.begin(), frame.transparent.end(),
                   [](const MeshBatch& a, const MeshBatch& b) { return a.depth > b.depth; });
  // Sorting moves the batches, so the positions in the two index maps are stale from here on; the
  // next call clears them first. Batches of equal depth keep the order in which they were met, so
  // ties do not swap between frames.
  std::stable_sort(frame.opaque.begin(), frame.opaque.end(),
                   [](const MeshBatch& a, const MeshBatch& b) { return a.depth < b.depth; });
}

void FrameBuilder::AddShadows(RenderFrame& frame) {
  if (_shadows.empty()) return;
  // Taking the reference once is enough: nothing else adds to frame.world during the loop.
  DynamicBatch& batch = BatchFor(frame.world, DynamicBatch::Texture::None, std::string(), true, true);
  for (BlobShadow* s : _shadows) {
    if (!s->Enabled()) continue;
    const glm::vec3 p = s->GetTransform().Position();
    const float alpha = s->OpacityAtHeight(p.y);
    if (alpha <= 0.0f) continue;
    // A mirrored object has a negative scale; abs keeps the disc from turning inside out.
    const float r = s->Radius() * std::abs(s->GetTransform().LossyScale().x);
    // Raised a little, because the batch is depth tested and a disc exactly level with the ground
    // would flicker against it.
    const float y = s->GroundHeight() + 0.02f;
    const glm::vec3 corners[4] = {{p.x - r, y, p.z - r}, {p.x - r, y, p.z + r}, {p.x + r, y, p.z + r},
                                  {p.x + r, y, p.z - r}};
    // These are offsets from the centre in radii, not places in a picture: (0, 0) is the middle
    // and length 1 the edge of the disc.
    const glm::vec2 uv[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    AppendQuad(batch, corners, uv, glm::vec4(0.05f, 0.08f, 0.15f, alpha),
               glm::vec4(static_cast<float>(ShapeMode::SoftDisc), 0, 0, 0));
  }
}

void FrameBuilder::AddLines(RenderFrame& frame) {
  std::vector<glm::vec4> colors;
  for (LineRenderer* l : _lines) {
    if (!l->Enabled() || l->PositionCount() < 2) continue;
    const Material* m = l->SharedMaterial().get();
    DynamicBatch& batch = BatchForMaterial(frame.world, m);
    colors.assign(1, l->Color() * (m ? m->Color() : glm::vec4(1.0f)));
    AppendRibbon(batch, l->WorldPoints(), colors, l->WidthMultiplier(), frame.camera.position, true,
                 l->TextureMode() == LineTextureMode::Tile, m ? m->TextureScale() : glm::vec2(1.0f));
  }
}

// The share of a trail's life during which it is drawn solid.
constexpr float kTrailSolidShare = 0.65f;

void FrameBuilder::AddTrails(RenderFrame& frame) {
  std::vector<glm::vec3> points;
  std::vector<glm::vec4> colors;
  for (TrailRenderer* t : _trails) {
    if (!t->Enabled() || t->Points().size() < 2) continue;
    const Material* m = t->SharedMaterial().get();
    DynamicBatch& batch = BatchForMaterial(frame.world, m);
    const glm::vec4 base = t->Color() * (m ? m->Color() : glm::vec4(1.0f));
    points.clear();
    colors.clear();
    // Relies on the points being stored oldest first. Ages are counted from the newest point, so
    // that end has age 0 and full opacity.
    const double newest = t->Points().back().time;
    for (const auto& p : t->Points()) {
      // Lifted off the ground like the shadow discs, but to 0.015, which is below their 0.02.
      points.push_back(p.position + glm::vec3(0.0f, 0.015f, 0.0f));
      // Solid for most of its life, fading out only toward the old end: where a sharp turn folds
      // the ribbon over itself, two see-through layers would show as light wedges.
      const float age = t->Time() > 0.0f ? static_cast<float>((newest - p.time) / t->Time()) : 0.0f;
      // With a solid share of 0.65, age 0.5 gives 0.5 / 0.35, clamped to 1; age 0.825 gives 0.175
      // / 0.35 = 0.5; age 1 gives 0.
      const float alpha = std::clamp((1.0f - age) / (1.0f - kTrailSolidShare), 0.0f, 1.0f);
      colors.push_back(base * glm::vec4(1, 1, 1, alpha));
    }
    // Not facing the camera, the ribbon takes +Y as its normal and lies flat.
    AppendRibbon(batch, points, colors, t->CurrentWidth(), frame.camera.position, false, true,
                 m ? m->TextureScale() : glm::vec2(1.0f));
  }
}

void FrameBuilder::AddParticles(RenderFrame& frame) {
  // Corners built along the camera's own axes make every particle face the view.
  const glm::vec3 right = frame.camera.Right(), up = frame.camera.Up();
  for (ParticleSystem* ps : _particles) {
    if (!ps->Enabled() || ps->ParticleCount() == 0) continue;
    const Material* m = ps->SharedMaterial().get();
    DynamicBatch& batch = BatchForMaterial(frame.world, m);
    const bool textured = m && !m->TexturePath().empty();
    const glm::vec4 tint = m ? m->Color() : glm::vec4(1.0f);
    const glm::vec4 shape(static_cast<float>(textured ? ShapeMode::Textured : ShapeMode::SoftDisc), 0, 0, 0);
    for (const auto& p : ps->Particles()) {
      // The share of its life the particle has spent, which both SizeAt and ColorAt take: age 0.5
      // of a lifetime of 2 gives 0.25.
      const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
      const float h = ps->SizeAt(t) * 0.5f;
      const glm::vec3 corners[4] = {p.position - right * h - up * h, p.position - right * h + up * h,
                                    p.position + right * h + up * h, p.position + right * h - up * h};
      static const glm::vec2 kTexturedUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const glm::vec2 kDiscUv[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
      // A picture is addressed from 0 to 1, a soft disc by its offset from the centre, from -1 to
      // 1.
      const glm::vec2* uv = textured ? kTexturedUv : kDiscUv;
      AppendQuad(batch, corners, uv, ps->ColorAt(t) * tint, shape);
    }
  }
}

void FrameBuilder::AddLabels(RenderFrame& frame) {
  const Font& font = *frame.font;
  for (TextLabel* label : _labels) {
    if (!label->Enabled() || label->Text().empty()) continue;
    Transform& tr = label->GetTransform();
    if (label->WorldSpace()) {
      DynamicBatch& batch = BatchFor(frame.world, DynamicBatch::Texture::Font, std::string(), true, true);
      const glm::vec3 right = label->FaceCamera() ? frame.camera.Right() : tr.Right();
      const glm::vec3 up = label->FaceCamera() ? frame.camera.Up() : tr.Up();
      // In the world the font size follows the object's y scale; a label on the screen uses it
      // unscaled, in pixels.
      AppendText(batch, _layouts, font, label->Text(), label->FontSize() * std::abs(tr.LossyScale().y), label->Alignment(),
                 tr.Position(), right, -up, label->Color(), label->Outline(), {0.5f, 0.5f});
    } else {
      const glm::vec4 clip = frame.camera.projection * frame.camera.view * glm::vec4(tr.Position(), 1.0f);
      // A point behind the camera has a negative w and would be mirrored into view by the division
      // below; at 0 there is nothing to divide by.
      if (clip.w <= 0.0f) continue;
      const glm::vec2 ndc = glm::vec2(clip) / clip.w;
      // Maps -1..1 to pixels and turns y over: on a 1280 by 720 frame, ndc (0.5, 0.5) lands at
      // (960, 180).
      const glm::vec3 screen((ndc.x * 0.5f + 0.5f) * static_cast<float>(frame.width),
                             (0.5f - ndc.y * 0.5f) * static_cast<float>(frame.height), 0.0f);
      DynamicBatch& batch = BatchFor(frame.screen, DynamicBatch::Texture::Font, std::string(), false, false);
      AppendText(batch, _layouts, font, label->Text(), label->FontSize(), label->Alignment(), screen, {1, 0, 0}, {0, 1, 0},
                 label->Color(), label->Outline(), {0.5f, 0.5f});
    }
  }
}

// Items are added in list order without a depth test, so a later item covers an earlier one.
// BatchFor joins neighbours only, which keeps that order.
void FrameBuilder::AddUi(const UiDrawList& ui, RenderFrame& frame) {
  const Font& font = *frame.font;
  const float height = static_cast<float>(frame.height);
  for (const UiDrawItem& item : ui.items) {
    // The list has y up from the bottom; the screen pass has y down from the top.
    const glm::vec2 a(item.rect.x, height - (item.rect.y + item.rect.height));
    // a is the upper left corner and b the lower right: on a frame 720 high, a rectangle at y 20
    // with height 100 gives a.y = 600 and b.y = 700.
    const glm::vec2 b(item.rect.x + item.rect.width, height - item.rect.y);
    switch (item.kind) {
      case UiDrawKind::Rect: {
        const bool textured = !item.texture.empty();
        // Plain shapes ride along with text in the font batch: the shader ignores the texture for them.
        DynamicBatch& batch = textured ? BatchFor(frame.screen, DynamicBatch::Texture::Path, item.texture, false, false)
                                       : BatchFor(frame.screen, DynamicBatch::Texture::Font, std::string(), false, false);
        const glm::vec3 corners[4] = {{a.x, b.y, 0}, {a.x, a.y, 0}, {b.x, a.y, 0}, {b.x, b.y, 0}};
        // A sliced sprite needs its picture's size; one that cannot be read is drawn whole (the
        // backend shows its check pattern in its place).
        glm::vec2 pictureSize(0.0f);
        if (textured && item.slice != glm::vec4(0.0f)) {
          // A zero size goes in first and stays if the picture cannot be read, so each picture is
          // asked for its size once and not on every frame.
          auto [it, added] = _textureSizes.try_emplace(item.texture, glm::vec2(0.0f));
          if (added)
            if (auto size = TextureImageSize(item.texture)) it->second = glm::vec2(size.Value());
          pictureSize = it->second;
        }
        if (pictureSize.x > 0 && pictureSize.y > 0) {
          // The borders are in picture pixels; x and z are divided by the width, y and w by the
          // height. A border of 16 in a picture 64 wide becomes 0.25.
          const glm::vec4 uvBorder = item.slice / glm::vec4(pictureSize, pictureSize);
          // sliceScale changes how thick the border is drawn but not which part of the picture it
          // shows.
          const NineSliceGrid g = MakeNineSlice(item.rect, item.slice * item.sliceScale, uvBorder);
          const glm::vec4 shape(static_cast<float>(ShapeMode::Textured), 0, 0, 0);
          for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
              // A side without a border, or a middle with no room left, gives a cell of no size,
              // which is left out.
              if (g.x[i + 1] <= g.x[i] || g.y[j + 1] <= g.y[j]) continue;
              // The grid keeps the list's y, upwards, so it is turned over here just as the item's
              // corners were.
              const float x0 = g.x[i], x1 = g.x[i + 1], y0 = height - g.y[j], y1 = height - g.y[j + 1];
              const glm::vec3 cell[4] = {{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0}, {x1, y0, 0}};
              const glm::vec2 uv[4] = {{g.u[i], g.v[j]}, {g.u[i], g.v[j + 1]}, {g.u[i + 1], g.v[j + 1]},
                                       {g.u[i + 1], g.v[j]}};
              AppendQuad(batch, cell, uv, item.color, shape);
            }
        } else if (textured) {
          const glm::vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
          AppendQuad(batch, corners, uv, item.color, glm::vec4(static_cast<float>(ShapeMode::Textured), 0, 0, 0));
        } else {
          // The uv carries the distance from the centre in pixels and the shape carries the half
          // size: 200 by 100 gives uv corners at (±100, ±50) and a half size of (100, 50).
          const glm::vec2 h = (b - a) * 0.5f;
          const glm::vec2 uv[4] = {{-h.x, h.y}, {-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}};
          AppendQuad(batch, corners, uv, item.color, glm::vec4(static_cast<float>(ShapeMode::RoundedRect), h.x, h.y, 0));
        }
        break;
      }
      case UiDrawKind::Circle: {
        DynamicBatch& batch = item.texture.empty()
                                  ? BatchFor(frame.screen, DynamicBatch::Texture::Font, std::string(), false, false)
                                  : BatchFor(frame.screen, DynamicBatch::Texture::Path, item.texture, false, false);
        const glm::vec2 c = (a + b) * 0.5f;
        // The largest circle that fits, centred in the rectangle: 100 by 60 gives a radius of 30.
        const float r = std::min(b.x - a.x, b.y - a.y) * 0.5f;
        const glm::vec3 corners[4] = {{c.x - r, c.y + r, 0}, {c.x - r, c.y - r, 0}, {c.x + r, c.y - r, 0},
                                      {c.x + r, c.y + r, 0}};
        if (!item.texture.empty()) {
          const glm::vec2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
          AppendQuad(batch, corners, uv, item.color, glm::vec4(static_cast<float>(ShapeMode::Textured), 0, 0, 0));
        } else {
          const glm::vec2 uv[4] = {{-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
          // One uv unit is one radius here, so a pixel is 1 / r: a radius of 30 gives 0.05. An
          // empty rectangle gets 0 instead of a division by zero.
          const float edge = r > 0.0f ? 1.5f / r : 0.0f;  // about one and a half pixels of smoothing
          AppendQuad(batch, corners, uv, item.color, glm::vec4(static_cast<float>(ShapeMode::Circle), 0, edge, 0));
        }
        break;
      }
      case UiDrawKind::Text: {
        if (item.text.empty()) break;
        DynamicBatch& batch = BatchFor(frame.screen, DynamicBatch::Texture::Font, std::string(), false, false);
        // Relies on the alignment values running row by row, three to a row: 5 gives column 2 and
        // row 1, which is right and middle, with anchor (1, 0.5).
        const int column = static_cast<int>(item.alignment) % 3;  // left, centre, right
        const int row = static_cast<int>(item.alignment) / 3;     // upper, middle, lower
        const TextAlignment align =
            column == 0 ? TextAlignment::Left : column == 1 ? TextAlignment::Center : TextAlignment::Right;
        const glm::vec2 anchor(0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row));
        // The anchor is used twice, here for a point in the rectangle and in AppendText for the
        // same point of the text block, so the two coincide: for (1, 0.5) both are the middle of
        // the right edge.
        const glm::vec3 origin(a.x + (b.x - a.x) * anchor.x, a.y + (b.y - a.y) * anchor.y, 0.0f);
        // Light text gets a dark rim so that it reads over snow and sky.
        const float luma = 0.3f * item.color.r + 0.59f * item.color.g + 0.11f * item.color.b;
        // A font size of zero or less means 32. White has a luma of 1 and gets the rim; pure green
        // has 0.59 and does not.
        AppendText(batch, _layouts, font, item.text, item.fontSize > 0.0f ? item.fontSize : 32.0f, align, origin, {1, 0, 0},
                   {0, 1, 0}, item.color, luma > 0.7f ? 0.05f : 0.0f, anchor);
        break;
      }
    }
  }
}

}  // namespace engine

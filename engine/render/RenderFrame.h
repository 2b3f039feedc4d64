// RenderFrame: everything one frame draws, built from the world by the FrameBuilder and handed to a
// backend. Backend-neutral and plain data, so that batching is tested without a GPU:
//   sky → opaque mesh batches (instanced) → blob shadows → transparent mesh batches (far to near)
//   → ribbons (lines, trails) → particles → world text → screen items (UI, screen-space text).
// Dynamic geometry (everything but meshes) comes as ready vertex lists in world or screen space.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

struct CameraSetup {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec4 clearColor{0.36f, 0.64f, 0.95f, 1.0f};
  bool drawSky = true;  // sky gradient instead of the plain clear colour

  // A perspective camera at `position` looking along `rotation`'s forward (left-handed, +Z ahead),
  // `fieldOfView` degrees vertically.
  static CameraSetup Perspective(const glm::vec3& position, const glm::quat& rotation, float fieldOfView,
                                 float aspect, float nearPlane, float farPlane);
  glm::vec3 Right() const { return {view[0][0], view[1][0], view[2][0]}; }
  glm::vec3 Up() const { return {view[0][1], view[1][1], view[2][1]}; }
  glm::vec3 Forward() const { return {view[0][2], view[1][2], view[2][2]}; }
};

struct LightSetup {
  glm::vec3 direction = glm::normalize(glm::vec3(0.35f, -0.8f, 0.5f));  // travel direction
  glm::vec3 color{1.0f, 0.97f, 0.92f};
  glm::vec3 ambient{0.68f, 0.72f, 0.8f};
};

struct EnvironmentSetup {
  glm::vec4 skyTop{0.36f, 0.64f, 0.95f, 1.0f};
  glm::vec4 skyHorizon{0.82f, 0.92f, 1.0f, 1.0f};
  glm::vec4 fogColor{0.82f, 0.92f, 1.0f, 1.0f};
  float fogStart = 40.0f;
  float fogEnd = 140.0f;
  bool fog = true;
};

// All instances of one sub-mesh of one mesh with one material: one instanced draw.
struct MeshBatch {
  std::shared_ptr<Mesh> mesh;
  uint32_t subMesh = 0;
  std::shared_ptr<Material> material;  // nullptr: plain white, lit
  std::vector<glm::mat4> instances;
  float depth = 0.0f;  // distance of the nearest instance from the camera (sorting)
};

// How the shared overlay shader colours a dynamic vertex (the x of DynamicVertex::shape).
enum class ShapeMode : int {
  Textured = 0,     // texture × colour
  Text = 1,         // colour with the font atlas as coverage (y: outline width in atlas texels)
  SoftDisc = 2,     // radial fade, uv in [-1, 1] (blob shadows, round particles)
  Circle = 3,       // crisp disc or ring, uv in [-1, 1]; y: inner radius (0 for a disc); z: edge width
  RoundedRect = 4,  // uv in pixels from the centre; y, z: half size; w: corner radius
};

struct DynamicVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
  glm::vec4 color{1.0f};
  glm::vec4 shape{0.0f};  // ShapeMode and its parameters
};

struct DynamicBatch {
  enum class Texture { None, Font, Path };
  Texture texture = Texture::None;
  std::string texturePath;  // with Texture::Path
  bool depthTest = true;    // world batches test depth (never write it); screen batches do not
  bool fog = true;
  std::vector<DynamicVertex> vertices;
  std::vector<uint32_t> indices;  // triangles
};

// The outline of one layer's objects: their meshes drawn flat into a mask (whatever stands in
// front of them), the mask blurred and laid over the picture in one colour where the blur reaches
// beyond the mask. Only backends that draw it get it filled in.
struct OutlineSetup {
  bool enabled = false;
  glm::vec4 color{1.0f};
  float width = 0.0f;              // framebuffer pixels
  glm::ivec4 rect{0, 0, 0, 0};     // framebuffer pixels the outline may touch: x0, y0 (top), x1, y1
  std::vector<MeshBatch> mask;     // the layer's meshes, no materials
};

struct RenderFrame {
  int width = 0, height = 0;  // framebuffer pixels
  CameraSetup camera;
  LightSetup light;
  EnvironmentSetup environment;
  std::vector<MeshBatch> opaque;
  std::vector<MeshBatch> transparent;
  std::vector<DynamicBatch> world;   // in drawing order
  std::vector<DynamicBatch> screen;  // pixels, origin top left
  std::shared_ptr<Font> font;
  OutlineSetup outline;

  // Draw calls a backend issues for this frame: one per batch, plus the sky.
  size_t DrawCallCount() const;
  size_t InstanceCount() const;
  void Clear();
};

}  // namespace engine

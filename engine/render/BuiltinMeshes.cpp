// Built-in procedural meshes: box, sphere, cylinder, capsule, quad and plane.
#include "engine/render/BuiltinMeshes.h"

#include <cmath>
#include <map>
#include <string>

namespace engine {
namespace {

// Generates simple meshes in code the first time their path is asked for and keeps them in a
// cache, so callers of one path share the same Mesh object. Each maker creates a single submesh
// and fills it through AddVertex and AddTriangle. The sphere, the capsule and the cylinder's side
// are profiles swept by AddRevolution, and AddDisc closes the cylinder. Makers need not care about
// corner order, because AddTriangle settles it from an outward direction; the submesh must exist
// before the first triangle is added.
constexpr float kPi = 3.14159265358979f;

// Appends a triangle so that it is front-facing (clockwise seen from outside) for the given outward
// normal, whatever order the corners came in.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
  // The length of this cross product is twice the triangle's area, and its direction depends on
  // the corner order.
  const glm::vec3 n = glm::cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
  // With the standard cross product, a clockwise triangle (seen from outside in a left-handed
  // frame) has its cross product pointing outward.
  auto& idx = m.subMeshes[0];
  if (glm::dot(n, n) < 1e-12f) return;  // collapsed (at a pole): nothing to draw
  if (glm::dot(n, outward) >= 0.0f) {
    idx.insert(idx.end(), {a, b, c});
  } else {
    // Swapping two corners reverses the winding.
    idx.insert(idx.end(), {a, c, b});
  }
}

// Grows the three arrays together, so one index addresses position, normal and uv alike; returns
// that index.
uint32_t AddVertex(Mesh& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  m.vertices.push_back(p);
  m.normals.push_back(n);
  m.uv.push_back(uv);
  return static_cast<uint32_t>(m.vertices.size() - 1);
}

std::shared_ptr<Mesh> MakeBox() {
  auto m = std::make_shared<Mesh>();
  m->name = "Box";
  m->subMeshes.resize(1);
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // Each face gets four vertices of its own, since corners shared between faces could not carry
  // flat normals: 24 vertices and 12 triangles in all.
  for (const glm::vec3& n : normals) {
    // Two axes spanning the face.
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    const glm::vec3 c = n * 0.5f;
    uint32_t i0 = AddVertex(*m, c - u * 0.5f - v * 0.5f, n, {0, 0});
    uint32_t i1 = AddVertex(*m, c + u * 0.5f - v * 0.5f, n, {1, 0});
    uint32_t i2 = AddVertex(*m, c + u * 0.5f + v * 0.5f, n, {1, 1});
    uint32_t i3 = AddVertex(*m, c - u * 0.5f + v * 0.5f, n, {0, 1});
    AddTriangle(*m, i0, i1, i2, n);
    AddTriangle(*m, i0, i2, i3, n);
  }
  return m;
}

// A surface of revolution about +Y from a profile of (radius, height) points, bottom to top, with
// normals from the profile.
void AddRevolution(Mesh& m, const std::vector<glm::vec2>& profile, const std::vector<glm::vec2>& profileNormals,
                   int segments) {
  // Indices are offset by the vertices already present, so a surface can be added to a mesh that
  // is not empty.
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  const int rings = static_cast<int>(profile.size());
  for (int r = 0; r < rings; ++r) {
    // Runs to segments inclusive: the last column repeats the first position but has u = 1, so a
    // texture does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
      const float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
      const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
      const glm::vec3 p = dir * profile[r].x + glm::vec3(0, profile[r].y, 0);
      glm::vec3 n = dir * profileNormals[r].x + glm::vec3(0, profileNormals[r].y, 0);
      // A zero vector cannot be normalised and is left as it is.
      if (glm::dot(n, n) > 0.0f) n = glm::normalize(n);
      // Dividing by rings - 1 means the profile needs at least two points.
      AddVertex(m, p, n, {static_cast<float>(s) / static_cast<float>(segments),
                          static_cast<float>(r) / static_cast<float>(rings - 1)});
    }
  }
  // With 20 segments a row holds 21 vertices, so the cell at r = 1, s = 0 has corners 21, 22, 42
  // and 43.
  const uint32_t stride = static_cast<uint32_t>(segments + 1);
  for (int r = 0; r + 1 < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      const uint32_t a = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(s);
      const uint32_t b = a + 1, c = a + stride, d = a + stride + 1;
      // The sum of the corner normals points outward for the whole cell, which is enough to choose
      // the winding.
      const glm::vec3 out = m.normals[a] + m.normals[b] + m.normals[c] + m.normals[d];
      AddTriangle(m, a, b, d, out);
      AddTriangle(m, a, d, c, out);
    }
  }
}

// The profile runs from the south pole to the north pole in 12 steps of 15 degrees at radius 0.5.
// Cells touching a pole have two corners at one point, so AddTriangle drops one of their two
// triangles: 480 - 40 = 440 remain.
std::shared_ptr<Mesh> MakeSphere() {
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  m->subMeshes.resize(1);
  const int rings = 12;
  std::vector<glm::vec2> profile, normals;
  for (int r = 0; r <= rings; ++r) {
    const float t = -kPi / 2 + kPi * static_cast<float>(r) / rings;
    profile.push_back({0.5f * std::cos(t), 0.5f * std::sin(t)});
    normals.push_back({std::cos(t), std::sin(t)});
  }
  AddRevolution(*m, profile, normals, 20);
  return m;
}

// A fan around a centre vertex. The rim has its own vertices with the cap's normal, apart from
// those of the side, which keeps the edge sharp in lighting.
void AddDisc(Mesh& m, float y, float radius, int segments, float normalY) {
  const glm::vec3 n(0, normalY, 0);
  const uint32_t centre = AddVertex(m, {0, y, 0}, n, {0.5f, 0.5f});
  for (int s = 0; s < segments; ++s) {
    const float a0 = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = 2.0f * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
    const uint32_t i0 = AddVertex(m, {radius * std::cos(a0), y, radius * std::sin(a0)}, n,
                                  {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)});
    const uint32_t i1 = AddVertex(m, {radius * std::cos(a1), y, radius * std::sin(a1)}, n,
                                  {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)});
    AddTriangle(m, centre, i0, i1, n);
  }
}

std::shared_ptr<Mesh> MakeCylinder() {
  auto m = std::make_shared<Mesh>();
  m->name = "Cylinder";
  m->subMeshes.resize(1);
  // Two profile points make a straight side from y = -1 to 1; the purely radial normals shade it
  // as round.
  AddRevolution(*m, {{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1, 0}, {1, 0}}, 20);
  AddDisc(*m, 1.0f, 0.5f, 20, 1.0f);
  AddDisc(*m, -1.0f, 0.5f, 20, -1.0f);
  return m;
}

// Two hemispheres of radius 0.5 centred at y = -0.5 and 0.5, for a total height of 2. No step adds
// the straight side: it is the band between the last lower point (0.5, -0.5) and the first upper
// point (0.5, 0.5), whose normals are both horizontal.
std::shared_ptr<Mesh> MakeCapsule() {
  auto m = std::make_shared<Mesh>();
  m->name = "Capsule";
  m->subMeshes.resize(1);
  std::vector<glm::vec2> profile, normals;
  const int half = 6;
  for (int r = 0; r <= half; ++r) {  // lower cap
    const float t = -kPi / 2 + (kPi / 2) * static_cast<float>(r) / half;
    profile.push_back({0.5f * std::cos(t), -0.5f + 0.5f * std::sin(t)});
    normals.push_back({std::cos(t), std::sin(t)});
  }
  for (int r = 0; r <= half; ++r) {  // upper cap
    const float t = (kPi / 2) * static_cast<float>(r) / half;
    profile.push_back({0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    normals.push_back({std::cos(t), std::sin(t)});
  }
  AddRevolution(*m, profile, normals, 20);
  return m;
}

std::shared_ptr<Mesh> MakeQuad() {
  auto m = std::make_shared<Mesh>();
  m->name = "Quad";
  m->subMeshes.resize(1);
  // The quad faces -Z, and its triangles are wound to match.
  const glm::vec3 n(0, 0, -1);
  uint32_t a = AddVertex(*m, {-0.5f, -0.5f, 0}, n, {0, 0});
  uint32_t b = AddVertex(*m, {0.5f, -0.5f, 0}, n, {1, 0});
  uint32_t c = AddVertex(*m, {0.5f, 0.5f, 0}, n, {1, 1});
  uint32_t d = AddVertex(*m, {-0.5f, 0.5f, 0}, n, {0, 1});
  AddTriangle(*m, a, b, c, n);
  AddTriangle(*m, a, c, d, n);
  return m;
}

std::shared_ptr<Mesh> MakePlane() {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  m->subMeshes.resize(1);
  const glm::vec3 n(0, 1, 0);
  const int cells = 10;
  // 11 x 11 vertices, 1 unit apart from -5 to 5, give 100 cells and 200 triangles.
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      AddVertex(*m, {static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, n,
                {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // Rows hold 11 vertices: for z = 1, x = 2, a is 13 and c, one row on, is 24.
      const uint32_t a = static_cast<uint32_t>(z * (cells + 1) + x);
      const uint32_t c = a + static_cast<uint32_t>(cells + 1);
      AddTriangle(*m, a, a + 1, c + 1, n);
      AddTriangle(*m, a, c + 1, c, n);
    }
  return m;
}

}  // namespace

// Asking about a known path also builds and caches its mesh.
bool IsBuiltinMeshPath(std::string_view path) { return FindBuiltinMesh(path) != nullptr; }

// Paths must match exactly. An unknown one returns null and is not cached, so the map holds only
// real meshes.
std::shared_ptr<Mesh> FindBuiltinMesh(std::string_view path) {
  static std::map<std::string, std::shared_ptr<Mesh>, std::less<>> cache;
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  std::shared_ptr<Mesh> made;
  if (path == "Meshes/Box") made = MakeBox();
  else if (path == "Meshes/Sphere") made = MakeSphere();
  else if (path == "Meshes/Cylinder") made = MakeCylinder();
  else if (path == "Meshes/Capsule") made = MakeCapsule();
  else if (path == "Meshes/Quad") made = MakeQuad();
  else if (path == "Meshes/Plane") made = MakePlane();
  if (made) cache.emplace(std::string(path), made);
  return made;
}

}  // namespace engine

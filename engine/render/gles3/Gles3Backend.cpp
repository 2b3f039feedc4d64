// Gles3Backend: programs, mesh and texture caches, and the draw order of a frame.
#include "engine/render/gles3/Gles3Backend.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/platform/Log.h"
#include "engine/render/PngWriter.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/TextureImage.h"
#include "engine/render/gles3/BuiltinShaders.h"
#include "engine/render/gles3/GlProgram.h"
#include "engine/render/gles3/OutlinePass.h"

namespace engine {
namespace {

// A program from assets/Shaders/<name>, or the built-in copy when the files are missing or broken.
GLuint LoadProgram(const char* name, const char* builtinVertex, const char* builtinFragment) {
  // Up to two attempts: the loaded source first, then the built-in pair. When the loader already
  // fell back, a failed link is not tried again, since the built-in source is what has just
  // failed. A result of 0 means the pass that needs this program is skipped.
  ShaderSource src = LoadShaderSource(name, builtinVertex, builtinFragment);
  std::string log;
  if (src.fallback) Log::Error("RENDER: " + src.error + "; using the built-in shader");
  GLuint program = LinkProgram(src.vertex, src.fragment, log);
  if (program) return program;
  if (!src.fallback) {
    Log::Error(std::string("RENDER: shader 'Shaders/") + name + "' does not compile: " + log +
               "; using the built-in shader");
    program = LinkProgram(builtinVertex, builtinFragment, log);
    if (program) return program;
  }
  Log::Error(std::string("RENDER: built-in shader '") + name + "' does not compile: " + log);
  return 0;
}

// GPU copy of one mesh. It has no destructor that frees its GL objects, so whoever removes an
// entry from the cache must delete the vertex array and both buffers first.
struct GpuMesh {
  // Weak, so the cache does not keep a mesh alive; once it expires, ForgetDeadMeshes may drop the
  // entry.
  std::weak_ptr<Mesh> source;
  // The mesh's Version() at the last upload; a different number makes Upload fill the buffers
  // again.
  uint64_t version = 0;
  GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
  std::vector<std::pair<size_t, size_t>> subMeshes;  // first index, count
  bool hasColors = false;
};

// One set of locations serves the lit, overlay and sky programs. A uniform that a program lacks
// stays at -1, a location glUniform calls silently ignore, so a shader may leave out what it does
// not use.
struct Uniforms {
  GLint viewProjection = -1, textureScaleOffset = -1, texture = -1, color = -1, lit = -1, lightDir = -1,
        lightColor = -1, ambient = -1, cameraPos = -1, fog = -1, fogColor = -1, fogRange = -1, texelSize = -1,
        inverseViewProjection = -1, skyTop = -1, skyHorizon = -1;
  void Find(GLuint p) {
    viewProjection = glGetUniformLocation(p, "uViewProjection");
    textureScaleOffset = glGetUniformLocation(p, "uTextureScaleOffset");
    texture = glGetUniformLocation(p, "uTexture");
    color = glGetUniformLocation(p, "uColor");
    lit = glGetUniformLocation(p, "uLit");
    lightDir = glGetUniformLocation(p, "uLightDir");
    lightColor = glGetUniformLocation(p, "uLightColor");
    ambient = glGetUniformLocation(p, "uAmbient");
    cameraPos = glGetUniformLocation(p, "uCameraPos");
    fog = glGetUniformLocation(p, "uFog");
    fogColor = glGetUniformLocation(p, "uFogColor");
    fogRange = glGetUniformLocation(p, "uFogRange");
    texelSize = glGetUniformLocation(p, "uTexelSize");
    inverseViewProjection = glGetUniformLocation(p, "uInverseViewProjection");
    skyTop = glGetUniformLocation(p, "uSkyTop");
    skyHorizon = glGetUniformLocation(p, "uSkyHorizon");
  }
};

}  // namespace

// Everything the backend owns between frames: programs, shared buffers, and caches of meshes,
// textures and the font atlas. The GL names here are freed in ~Gles3Backend, apart from those of
// dead meshes, which go earlier.
struct Gles3Backend::State {
  GLuint litProgram = 0, overlayProgram = 0, skyProgram = 0;
  Uniforms lit, overlay, sky;
  // Has no attribute arrays; bound for draws that read no vertex buffer, as the sky does.
  GLuint emptyVao = 0;
  GLuint instanceBuffer = 0;
  // Room in instanceBuffer, counted in matrices and not in bytes. It only grows.
  size_t instanceCapacity = 0;
  GLuint overlayVao = 0, overlayVertices = 0, overlayIndices = 0;
  GLuint whiteTexture = 0;
  GLuint fontTexture = 0;
  // Address of the font whose atlas is in fontTexture. It is compared and never followed, as the
  // font may be gone; fontKeep tells a new font at the same address from the old one.
  const Font* fontUploaded = nullptr;
  std::weak_ptr<Font> fontKeep;
  // Keyed by address, which a later mesh can reuse, so a hit counts only after the weak pointer in
  // the entry has been checked as well.
  std::unordered_map<const Mesh*, GpuMesh> meshes;
  // Holds failed paths too, each with its check pattern, so a bad texture is read and logged once
  // and not on every draw.
  std::unordered_map<std::string, GLuint> textures;
  RenderStats stats;
  int width = 0, height = 0;

  GpuMesh& Upload(const std::shared_ptr<Mesh>& mesh);
  GLuint Texture(const std::string& path);
  void BindFont(const std::shared_ptr<Font>& font);
  void ForgetDeadMeshes();
  std::unique_ptr<OutlinePass> outline;

  void DrawMeshBatches(const std::vector<MeshBatch>& batches, const RenderFrame& frame, const glm::mat4& vp);
  // All instance matrices of `batches` into the instance buffer, batch after batch.
  void UploadInstances(const std::vector<MeshBatch>& batches);
  // Binds batch `b`'s mesh with its instances from `offset` on; nullptr when it has no such sub-mesh.
  GpuMesh* BindBatch(const MeshBatch& b, size_t offset);
  // The batches' geometry with the current program and no material (the outline's mask).
  void DrawFlat(const std::vector<MeshBatch>& batches);
  void DrawDynamic(const DynamicBatch& batch, const RenderFrame& frame);
};

// Returns the mesh's GPU copy, filling it when the entry is new, the mesh's version has moved on,
// or another mesh now lives at the same address. A refill keeps the GL names and replaces their
// contents. The reference stays good while other meshes are added, because unordered_map does not
// move its elements. Leaves no vertex array bound after a fill, so bind the mesh afterwards.
GpuMesh& Gles3Backend::State::Upload(const std::shared_ptr<Mesh>& mesh) {
  GpuMesh& g = meshes[mesh.get()];
  if (g.vao && g.source.lock() == mesh && g.version == mesh->Version()) return g;
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vertexBuffer);
    glGenBuffers(1, &g.indexBuffer);
  }
  g.source = mesh;
  g.version = mesh->Version();
  // Interleaved: position, normal, uv, colour.
  const size_t n = mesh->vertices.size();
  // Colours count only when there is one for each vertex; with any other number the whole mesh is
  // treated as uncoloured. Normals and uvs are filled in per vertex instead: up and (0, 0) where
  // the list is too short.
  g.hasColors = mesh->colors.size() == n;
  const size_t stride = 12;  // floats
  std::vector<float> data(n * stride);
  for (size_t i = 0; i < n; ++i) {
    float* v = &data[i * stride];
    const glm::vec3 p = mesh->vertices[i];
    const glm::vec3 nn = i < mesh->normals.size() ? mesh->normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh->uv.size() ? mesh->uv[i] : glm::vec2(0);
    const glm::vec4 c = g.hasColors ? mesh->colors[i] : glm::vec4(1);
    v[0] = p.x, v[1] = p.y, v[2] = p.z, v[3] = nn.x, v[4] = nn.y, v[5] = nn.z, v[6] = uv.x, v[7] = uv.y;
    v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
  }
  std::vector<uint32_t> indices;
  g.subMeshes.clear();
  for (const auto& s : mesh->subMeshes) {
    // Sub-meshes lie end to end in one index buffer. With 36 and then 6 indices the entries become
    // (0, 36) and (36, 6).
    g.subMeshes.emplace_back(indices.size(), s.size());
    for (uint32_t i : s) indices.push_back(i < n ? i : 0);  // a bad index draws vertex 0, never past the end
  }
  // The vertex array must be bound before the calls below, because it records the attribute layout
  // and the index buffer binding. Draws later bind only the vertex array and get the indices with
  // it.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // 12 floats make 48 bytes a vertex: position at byte 0, normal at 12, uv at 24, colour at 32. A
  // change to the packing loop above has to be matched here.
  const GLsizei bytes = static_cast<GLsizei>(stride * sizeof(float));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(6 * sizeof(float)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, bytes, reinterpret_cast<void*>(8 * sizeof(float)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  // Instance matrices come from the shared instance buffer, bound per draw.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // A mat4 attribute takes four locations, one for each column, here 4 to 7. Divisor 1 moves them
  // on once per instance instead of once per vertex. Their pointers are set in BindBatch, as they
  // depend on where the batch starts.
  for (int c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(static_cast<GLuint>(4 + c));
    glVertexAttribDivisor(static_cast<GLuint>(4 + c), 1);
  }
  glBindVertexArray(0);
  return g;
}

// Returns the GL texture for a path, loading it on first use. It always gives a usable name, since
// a failed load yields the check pattern. A first use binds the new texture to the active unit, so
// callers select the unit beforehand and bind the result themselves.
GLuint Gles3Backend::State::Texture(const std::string& path) {
  if (auto it = textures.find(path); it != textures.end()) return it->second;
  auto image = LoadTextureImage(path);
  GLuint tex = whiteTexture;
  if (!image) {
    // A texture that is missing or broken shows as a magenta and white check, so it is seen.
    Log::Error("RENDER: " + image.ErrorMessage() + "; drawing a magenta check in its place");
    const uint8_t check[16] = {255, 0, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 255, 255};
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, check);
    // The default minifying filter expects mipmaps, and without them the texture would count as
    // incomplete. Nearest needs none and keeps the 2 by 2 squares sharp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  } else {
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->rgba.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating lets a material tile its picture: with a texture scale of 4, u runs from 0 to 4
    // and the picture shows four times.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  textures.emplace(path, tex);
  return tex;
}

// Binds the font's atlas to the active texture unit, or the white texel when there is no font. One
// atlas is held at a time, so switching between two fonts uploads again at each switch.
void Gles3Backend::State::BindFont(const std::shared_ptr<Font>& font) {
  if (!font) {
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    return;
  }
  if (fontUploaded != font.get() || fontKeep.lock() != font) {
    if (!fontTexture) glGenTextures(1, &fontTexture);
    glBindTexture(GL_TEXTURE_2D, fontTexture);
    // The atlas has one byte per pixel and rows without padding. At the default alignment of 4, a
    // 510 wide atlas would be read as 512 bytes a row and come out slanted. The default is put
    // back below for the RGBA uploads.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font->AtlasWidth(), font->AtlasHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 font->Atlas().data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    fontUploaded = font.get();
    fontKeep = font;
  }
  glBindTexture(GL_TEXTURE_2D, fontTexture);
}

// Meshes whose owners let them go leave their GPU copies behind; drop those now and then.
void Gles3Backend::State::ForgetDeadMeshes() {
  for (auto it = meshes.begin(); it != meshes.end();) {
    if (it->second.source.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vertexBuffer);
      glDeleteBuffers(1, &it->second.indexBuffer);
      // erase returns the next entry, so the iterator is moved on here or in the other branch, but
      // not in both.
      it = meshes.erase(it);
    } else {
      ++it;
    }
  }
}

// Needs a current GL context, as it builds programs and buffers straight away. A program that
// fails stays 0 and does not stop construction; callers find out through Usable.
Gles3Backend::Gles3Backend() : _state(std::make_unique<State>()) {
  State& s = *_state;
  s.litProgram = LoadProgram("Lit", builtin_shaders::kLitVertex, builtin_shaders::kLitFragment);
  s.overlayProgram = LoadProgram("Overlay", builtin_shaders::kOverlayVertex, builtin_shaders::kOverlayFragment);
  s.skyProgram = LoadProgram("Sky", builtin_shaders::kSkyVertex, builtin_shaders::kSkyFragment);
  if (s.litProgram) s.lit.Find(s.litProgram);
  if (s.overlayProgram) s.overlay.Find(s.overlayProgram);
  if (s.skyProgram) s.sky.Find(s.skyProgram);
  glGenVertexArrays(1, &s.emptyVao);
  glGenBuffers(1, &s.instanceBuffer);
  glGenVertexArrays(1, &s.overlayVao);
  glGenBuffers(1, &s.overlayVertices);
  glGenBuffers(1, &s.overlayIndices);
  // The overlay layout is recorded once, since every dynamic batch uses the same vertex type and
  // the same two buffers. DrawDynamic then replaces only the buffers' contents.
  glBindVertexArray(s.overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.overlayVertices);
  const GLsizei stride = sizeof(DynamicVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(DynamicVertex, shape)));
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.overlayIndices);
  glBindVertexArray(0);
  // One white texel stands in where there is no picture: multiplying by white leaves a colour as
  // it is, so a shader needs no separate untextured path.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &s.whiteTexture);
  glBindTexture(GL_TEXTURE_2D, s.whiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  s.outline = std::make_unique<OutlinePass>();
}

// The same GL context must still be current here. Names that can be 0, such as programs that
// failed to build, are skipped.
Gles3Backend::~Gles3Backend() {
  State& s = *_state;
  s.outline.reset();
  for (auto& [key, g] : s.meshes) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vertexBuffer);
    glDeleteBuffers(1, &g.indexBuffer);
  }
  for (auto& [path, tex] : s.textures)
    if (tex != s.whiteTexture) glDeleteTextures(1, &tex);
  glDeleteTextures(1, &s.whiteTexture);
  if (s.fontTexture) glDeleteTextures(1, &s.fontTexture);
  glDeleteBuffers(1, &s.instanceBuffer);
  glDeleteBuffers(1, &s.overlayVertices);
  glDeleteBuffers(1, &s.overlayIndices);
  glDeleteVertexArrays(1, &s.overlayVao);
  glDeleteVertexArrays(1, &s.emptyVao);
  if (s.litProgram) glDeleteProgram(s.litProgram);
  if (s.overlayProgram) glDeleteProgram(s.overlayProgram);
  if (s.skyProgram) glDeleteProgram(s.skyProgram);
}

// The sky program is not required: Render leaves the sky out without it and shows the clear
// colour.
bool Gles3Backend::Usable() const { return _state->litProgram && _state->overlayProgram; }
const RenderStats& Gles3Backend::Stats() const { return _state->stats; }

// Draws each batch with one instanced call, in list order, setting the material's uniforms,
// texture and blending each time. `offset` counts the instances passed so far and must follow the
// order in which UploadInstances packed them. The caller sets depth test, culling and blend
// function; on return depth writes are on, while blending is as the last batch left it.
void Gles3Backend::State::DrawMeshBatches(const std::vector<MeshBatch>& batches, const RenderFrame& frame,
                                          const glm::mat4& vp) {
  if (!litProgram || batches.empty()) return;
  glUseProgram(litProgram);
  glUniformMatrix4fv(lit.viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
  glUniform3fv(lit.lightDir, 1, glm::value_ptr(frame.light.direction));
  glUniform3fv(lit.lightColor, 1, glm::value_ptr(frame.light.color));
  glUniform3fv(lit.ambient, 1, glm::value_ptr(frame.light.ambient));
  glUniform3fv(lit.cameraPos, 1, glm::value_ptr(frame.camera.position));
  glUniform4fv(lit.fogColor, 1, glm::value_ptr(frame.environment.fogColor));
  glUniform2f(lit.fogRange, frame.environment.fogStart, frame.environment.fogEnd);
  glUniform1i(lit.texture, 0);
  glActiveTexture(GL_TEXTURE0);

  UploadInstances(batches);

  size_t offset = 0;
  for (const MeshBatch& b : batches) {
    GpuMesh& g = Upload(b.mesh);
    const size_t count = b.instances.size();
    if (b.subMesh >= g.subMeshes.size()) {
      // The skipped batch's matrices are in the instance buffer all the same. Without this step,
      // each later batch would be drawn with matrices belonging to the one before.
      offset += count;
      continue;
    }
    const Material* m = b.material.get();
    const glm::vec4 color = m ? m->Color() : glm::vec4(1.0f);
    glUniform4fv(lit.color, 1, glm::value_ptr(color));
    // A batch without a material is drawn white, lit, and fogged whenever the scene has fog.
    glUniform1i(lit.lit, m == nullptr || m->Lit() ? 1 : 0);
    glUniform1i(lit.fog, frame.environment.fog && (m == nullptr || m->Fog()) ? 1 : 0);
    const glm::vec2 scale = m ? m->TextureScale() : glm::vec2(1.0f), shift = m ? m->TextureOffset() : glm::vec2(0.0f);
    glUniform4f(lit.textureScaleOffset, scale.x, scale.y, shift.x, shift.y);
    glBindTexture(GL_TEXTURE_2D, m && !m->TexturePath().empty() ? Texture(m->TexturePath()) : whiteTexture);
    const bool blended = m && m->Transparent();
    if (blended) {
      glEnable(GL_BLEND);
      // Transparent surfaces are tested against depth but do not write it, so they cannot hide
      // something drawn after them that should show through.
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
    // Must come before the attribute 3 switches below, which act on the bound vertex array. It
    // cannot return null here, as the sub-mesh was checked above.
    BindBatch(b, offset);
    // With the colour array off, the shader reads this constant instead. It is context state and
    // not part of the vertex array, so it is set again for each uncoloured mesh.
    if (!g.hasColors) glVertexAttrib4f(3, 1, 1, 1, 1);
    if (g.hasColors) glEnableVertexAttribArray(3);
    else glDisableVertexAttribArray(3);
    const auto [first, indexCount] = g.subMeshes[b.subMesh];
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(first * sizeof(uint32_t)), static_cast<GLsizei>(count));
    ++stats.drawCalls;
    stats.instances += count;
    // A sub-mesh of 36 indices drawn for 10 instances counts as 12 * 10 = 120 triangles.
    stats.triangles += indexCount / 3 * count;
    offset += count;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
}

// Overwrites the shared buffer from its start, so the matrices of an earlier call are gone: each
// list of batches has to be uploaded and drawn before the next one is uploaded.
void Gles3Backend::State::UploadInstances(const std::vector<MeshBatch>& batches) {
  size_t total = 0;
  for (const MeshBatch& b : batches) total += b.instances.size();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  if (total > instanceCapacity) {
    // Half as much again plus 64, so a slowly growing scene does not reallocate each frame: 100
    // instances reserve 214 matrices. glBufferData drops the old contents, which is fine as all of
    // them are written below.
    instanceCapacity = total + total / 2 + 64;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity * sizeof(glm::mat4)), nullptr,
                 GL_DYNAMIC_DRAW);
  }
  size_t offset = 0;
  for (const MeshBatch& b : batches) {
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset * sizeof(glm::mat4)),
                    static_cast<GLsizeiptr>(b.instances.size() * sizeof(glm::mat4)), b.instances.data());
    offset += b.instances.size();
  }
}

GpuMesh* Gles3Backend::State::BindBatch(const MeshBatch& b, size_t offset) {
  GpuMesh& g = Upload(b.mesh);
  if (b.subMesh >= g.subMeshes.size()) return nullptr;
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  // GLES 3.0 has no base instance for draws, so the batch's start goes into the attribute
  // pointers. A matrix is 64 bytes and a column 16: for offset 10, column 2 starts at byte 10 * 64
  // + 2 * 16 = 672.
  for (int c = 0; c < 4; ++c)
    glVertexAttribPointer(static_cast<GLuint>(4 + c), 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                          reinterpret_cast<void*>(offset * sizeof(glm::mat4) + static_cast<size_t>(c) * 16));
  return &g;
}

// Sets no program, uniforms or blending; the outline pass must have its own in place when it calls
// this. As in DrawMeshBatches, `offset` moves on even when a batch has no such sub-mesh.
void Gles3Backend::State::DrawFlat(const std::vector<MeshBatch>& batches) {
  UploadInstances(batches);
  size_t offset = 0;
  for (const MeshBatch& b : batches) {
    if (GpuMesh* g = BindBatch(b, offset)) {
      const auto [first, indexCount] = g->subMeshes[b.subMesh];
      glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                              reinterpret_cast<void*>(first * sizeof(uint32_t)),
                              static_cast<GLsizei>(b.instances.size()));
      ++stats.drawCalls;
    }
    offset += b.instances.size();
  }
  glBindVertexArray(0);
}

// Draws one batch of ready-made triangles. overlayPass must have set the overlay program and its
// shared uniforms; only what differs between batches is set here, including the depth test, which
// stays as the last batch left it.
void Gles3Backend::State::DrawDynamic(const DynamicBatch& batch, const RenderFrame& frame) {
  if (!overlayProgram || batch.indices.empty()) return;
  glActiveTexture(GL_TEXTURE0);
  // Size of one atlas texel in uv units, such as 1/1024 for an atlas 1024 wide. It matters for
  // font batches; the others keep 1.
  glm::vec2 texel(1.0f);
  switch (batch.texture) {
    case DynamicBatch::Texture::None: glBindTexture(GL_TEXTURE_2D, whiteTexture); break;
    case DynamicBatch::Texture::Font:
      BindFont(frame.font);
      if (frame.font) texel = {1.0f / static_cast<float>(frame.font->AtlasWidth()),
                               1.0f / static_cast<float>(frame.font->AtlasHeight())};
      break;
    case DynamicBatch::Texture::Path: glBindTexture(GL_TEXTURE_2D, Texture(batch.texturePath)); break;
  }
  glUniform2f(overlay.texelSize, texel.x, texel.y);
  // Fog needs all three: the batch asks for it, is depth tested, and the scene has it. A batch
  // drawn without depth test is therefore never fogged.
  glUniform1i(overlay.fog, batch.fog && batch.depthTest && frame.environment.fog ? 1 : 0);
  if (batch.depthTest) glEnable(GL_DEPTH_TEST);
  else glDisable(GL_DEPTH_TEST);
  glBindVertexArray(overlayVao);
  glBindBuffer(GL_ARRAY_BUFFER, overlayVertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(DynamicVertex)),
               batch.vertices.data(), GL_STREAM_DRAW);
  // No index buffer is bound by hand: overlayVao has held overlayIndices since the constructor, so
  // it must be the bound vertex array at this point.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(uint32_t)),
               batch.indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
  ++stats.drawCalls;
  stats.triangles += batch.indices.size() / 3;
  glBindVertexArray(0);
}

void Gles3Backend::Render(const RenderFrame& frame) {
  State& s = *_state;
  // These three count one frame; `frames` runs on for the backend's whole life and paces the
  // clean-up below.
  s.stats.drawCalls = s.stats.instances = s.stats.triangles = 0;
  ++s.stats.frames;
  if (s.stats.frames % 120 == 0) s.ForgetDeadMeshes();
  // Kept for ReadPixels, which has no frame to ask for the size.
  s.width = frame.width;
  s.height = frame.height;
  const glm::mat4 vp = frame.camera.projection * frame.camera.view;
  // The outline's mask first, in its own targets, before the picture is begun.
  if (frame.outline.enabled && s.outline)
    s.stats.drawCalls += static_cast<size_t>(
        s.outline->Prepare(frame, vp, s.emptyVao, [&] { s.DrawFlat(frame.outline.mask); }));
  glViewport(0, 0, frame.width, frame.height);
  // glClear obeys the depth mask. Were it still off from blended drawing, the old depth values
  // would survive and hide the new frame.
  glDepthMask(GL_TRUE);
  // With the sky on, the horizon colour is the clear colour, so a frame without a sky program
  // still gets a fitting background.
  const glm::vec4 clear = frame.camera.drawSky ? frame.environment.skyHorizon : frame.camera.clearColor;
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  // Alpha has its own factors so that blending over an opaque pixel keeps it opaque: source 0.5
  // over 1 gives 0.5 + 1 * 0.5 = 1. With the colour factors it would fall to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  if (frame.camera.drawSky && s.skyProgram) {
    // With the depth test off nothing is written to depth either, so the sky stays behind
    // everything drawn later, however far away.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(s.skyProgram);
    // The inverse takes screen positions back to world space, which lets the sky be coloured by
    // view direction with no geometry but one triangle.
    const glm::mat4 inv = glm::inverse(vp);
    glUniformMatrix4fv(s.sky.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inv));
    glUniform4fv(s.sky.skyTop, 1, glm::value_ptr(frame.environment.skyTop));
    glUniform4fv(s.sky.skyHorizon, 1, glm::value_ptr(frame.environment.skyHorizon));
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++s.stats.drawCalls;
  }

  // Left-handed view with clockwise front faces.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  s.DrawMeshBatches(frame.opaque, frame, vp);

  // Dynamic geometry: blended, both sides, depth tested but not written.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // Sets depth writes and blending again on each call, because DrawMeshBatches changes both
  // between the passes.
  auto overlayPass = [&](const std::vector<DynamicBatch>& batches, const glm::mat4& matrix) {
    if (!s.overlayProgram || batches.empty()) return;
    glUseProgram(s.overlayProgram);
    glUniformMatrix4fv(s.overlay.viewProjection, 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform3fv(s.overlay.cameraPos, 1, glm::value_ptr(frame.camera.position));
    glUniform4fv(s.overlay.fogColor, 1, glm::value_ptr(frame.environment.fogColor));
    glUniform2f(s.overlay.fogRange, frame.environment.fogStart, frame.environment.fogEnd);
    glUniform1i(s.overlay.texture, 0);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const DynamicBatch& b : batches) s.DrawDynamic(b, frame);
  };
  // Shadows are the first world batch when present; transparent meshes come after them.
  size_t firstWorld = 0;
  // The first vertex's shape decides for the whole batch. If it is no soft disc, firstWorld stays
  // 0 and the entire world list is drawn after the transparent meshes.
  if (!frame.world.empty() && frame.world[0].texture == DynamicBatch::Texture::None && !frame.world[0].vertices.empty() &&
      frame.world[0].vertices[0].shape.x == static_cast<float>(ShapeMode::SoftDisc)) {
    overlayPass({frame.world[0]}, vp);
    firstWorld = 1;
  }
  // The shadow batch may have switched the depth test off, and culling was turned off for dynamic
  // geometry; meshes need both.
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  s.DrawMeshBatches(frame.transparent, frame, vp);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  if (firstWorld < frame.world.size())
    overlayPass(std::vector<DynamicBatch>(frame.world.begin() + static_cast<long>(firstWorld), frame.world.end()), vp);

  // The outline of its layer's objects, over the world and under the UI.
  if (s.outline) s.stats.drawCalls += static_cast<size_t>(s.outline->Composite(frame, s.emptyVao));

  // Bottom and top are swapped so that y runs down in pixels. At 1280 by 720, (0, 0) lands at the
  // top left corner and (640, 360) in the middle.
  const glm::mat4 screen =
      glm::ortho(0.0f, static_cast<float>(frame.width), static_cast<float>(frame.height), 0.0f, -1.0f, 1.0f);
  glDisable(GL_DEPTH_TEST);
  overlayPass(frame.screen, screen);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Reads back the framebuffer bound now, at the size of the last Render, and returns it top row
// first. Call it while that picture is still there; before the first Render it gives an error.
Result<Image> Gles3Backend::ReadPixels() {
  State& s = *_state;
  if (s.width <= 0 || s.height <= 0) return MakeError("nothing has been drawn yet");
  Image img;
  img.width = s.width;
  img.height = s.height;
  img.rgba.resize(static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, s.width, s.height, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  // GL rows run bottom to top.
  const size_t row = static_cast<size_t>(s.width) * 4;
  std::vector<uint8_t> tmp(row);
  // Swaps rows from both ends towards the middle. With 5 rows, 0 trades with 4 and 1 with 3, while
  // row 2 stays.
  for (int y = 0; y < s.height / 2; ++y) {
    uint8_t* a = &img.rgba[static_cast<size_t>(y) * row];
    uint8_t* b = &img.rgba[static_cast<size_t>(s.height - 1 - y) * row];
    std::copy(a, a + row, tmp.begin());
    std::copy(b, b + row, a);
    std::copy(tmp.begin(), tmp.end(), b);
  }
  // Every fourth byte is alpha. It is forced to opaque, so whatever the framebuffer holds there
  // does not make the picture see-through.
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

// Works without a backend object by taking the size from the current GL viewport, so the viewport
// must still be the full picture's. An empty viewport gives an error, and a failed write comes
// back from WritePng.
Status SaveScreenshotPng(const std::string& path) {
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int w = viewport[2], h = viewport[3];
  if (w <= 0 || h <= 0) return MakeError("screenshot '" + path + "': no framebuffer to read");
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> flipped(img.rgba.size());
  // Row 0 of the result is the last row GL returned, since PNG rows start at the top.
  for (int y = 0; y < h; ++y)
    std::copy_n(&img.rgba[static_cast<size_t>(h - 1 - y) * row], row, &flipped[static_cast<size_t>(y) * row]);
  img.rgba.swap(flipped);
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return WritePng(path, img);
}

}  // namespace engine

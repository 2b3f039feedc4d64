// Registration of the render components: MeshFilter, MeshRenderer, LineRenderer, TrailRenderer,
// TextLabel, ParticleSystem, Light, RenderSettings, BlobShadow; data types Material and OutlineSettings; textures, sprites, sprite sheets and fonts; the built-in meshes.
#include "engine/render/RenderTypes.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/render/BuiltinMeshes.h"

namespace engine {

// Fills the type registry with what documents and asset paths may name: components, plain data
// types, sprite types, the font loader and the built-in meshes. Font reading and mesh lookup are
// handed over as callbacks, and the texture loaders come in through RegisterSpriteTypes.
void RegisterRenderTypes(TypeRegistry& registry) {
  // Scenes and templates create types by these strings, so changing one breaks the documents that
  // use it.
  registry.Component<MeshFilter>("MeshFilter");
  registry.Component<MeshRenderer>("MeshRenderer");
  registry.Component<LineRenderer>("LineRenderer");
  registry.Component<TrailRenderer>("TrailRenderer");
  registry.Component<TextLabel>("TextLabel");
  registry.Component<ParticleSystem>("ParticleSystem");
  registry.Component<Light>("Light");
  registry.Component<RenderSettings>("RenderSettings");
  registry.Component<BlobShadow>("BlobShadow");
  registry.Data<Material>("Material");
  registry.Data<OutlineSettings>("OutlineSettings");
  RegisterSpriteTypes(registry);
  registry.Loader<Font>(".ttf", [](const std::string& file) { return Font::LoadFile(file); });
  // The callback copies only the pointer, which stays valid after the loop because it points to a
  // string literal. The same path serves as the asset name and the lookup key.
  for (const char* path : {"Meshes/Box", "Meshes/Sphere", "Meshes/Cylinder", "Meshes/Capsule", "Meshes/Quad",
                           "Meshes/Plane"})
    registry.Builtin<Mesh>(path, [path] { return FindBuiltinMesh(path); });
}

}  // namespace engine

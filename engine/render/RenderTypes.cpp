// Registration of the render components: MeshFilter, MeshRenderer, LineRenderer, TrailRenderer,
// TextLabel, ParticleSystem, Light, RenderSettings, BlobShadow; data type Material.
#include "engine/render/RenderTypes.h"

#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"

#if __has_include("engine/assets/TypeRegistry.h")
#include "engine/assets/TypeRegistry.h"
#define SNOWROLL_HAVE_TYPE_REGISTRY 1
#endif

namespace engine {

void RegisterRenderTypes([[maybe_unused]] TypeRegistry& registry) {
#ifdef SNOWROLL_HAVE_TYPE_REGISTRY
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
#endif
}

}  // namespace engine

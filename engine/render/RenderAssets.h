// Where the renderer finds its files (shaders, fonts, textures): asset paths without extension
// under the asset root — the running engine's asset database root when there is one, else
// $SNOWROLL_ASSETS when set, else the built-in root ("/assets" in the browser's packaged file
// system, the source tree's assets/ elsewhere).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

std::string RenderAssetRoot();
void SetRenderAssetRoot(std::string root);  // overrides the above (tests, tools)
// The full path of `path` + `extension` under the root.
std::string RenderAssetFile(std::string_view path, std::string_view extension);
Result<std::string> ReadRenderAssetText(std::string_view path, std::string_view extension);

}  // namespace engine

// Material: copying for per-renderer instances.
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(*this);
  if (!copy->_name.empty() && copy->_name.find(" (Instance)") == std::string::npos) copy->_name += " (Instance)";
  return copy;
}

}  // namespace engine

// TextAsset: reads a text file whole; a file that cannot be opened is an error naming it.
#include "game/framework/TextAsset.h"

#include <fstream>
#include <sstream>

engine::Result<std::shared_ptr<TextAsset>> TextAsset::LoadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return engine::MakeError(file + ": cannot open the text file");
  std::ostringstream content;
  content << in.rdbuf();
  auto asset = std::make_shared<TextAsset>();
  asset->text = content.str();
  return asset;
}

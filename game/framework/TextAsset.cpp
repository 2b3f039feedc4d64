// TextAsset: reads a text file whole; a file that cannot be read is an error naming it and why.
#include "game/framework/TextAsset.h"

#include "engine/platform/AtomicFile.h"

engine::Result<std::shared_ptr<TextAsset>> TextAsset::LoadFile(const std::string& file) {
  engine::Result<std::string> text = engine::ReadWholeFile(file);
  if (!text) return engine::MakeError(text.ErrorMessage());
  auto asset = std::make_shared<TextAsset>();
  asset->text = std::move(*text);
  return asset;
}

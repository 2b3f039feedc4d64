// TextAsset: a plain text file of the built-in assets ("Texts/Credits" names Texts/Credits.txt),
// loaded whole. The ".txt" loader is registered with the game's foundation types.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"

struct TextAsset {
  std::string text;

  static engine::Result<std::shared_ptr<TextAsset>> LoadFile(const std::string& file);
};

// CharaParamData: the level table asset, rows in authored order. CharaService answers the lookups.
#pragma once

#include <vector>

#include "game/core/CharaParamDTO.h"

struct CharaParamData {
  std::vector<CharaParamDTO> Datas;

  template <class D>
  static void Describe(D& d) {
    d.Field("Datas", &CharaParamData::Datas);
  }
};

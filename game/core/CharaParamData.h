// CharaParamData: the level table asset, rows in authored order. CharaService answers the lookups.
#pragma once

#include <string>
#include <vector>

#include "game/core/CharaParamDTO.h"

struct CharaParamData {
  std::vector<CharaParamDTO> Datas;

  template <class D>
  static void Describe(D& d) {
    d.Field("Datas", &CharaParamData::Datas);
  }
  // A loaded table has rows: every level and speed of a play is read from it.
  static std::string Validate(const CharaParamData& data) {
    if (data.Datas.empty()) return "member 'Datas': the level table has no rows (a play needs at least the row of level 0)";
    return {};
  }
};

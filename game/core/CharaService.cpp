// CharaService: level-table lookups over the current parameter asset.
#include "game/core/CharaService.h"

#include <algorithm>

#include "game/core/Parameter.h"

namespace {

const std::vector<CharaParamDTO>* CurrentTable() {
  const Parameter* parameter = Parameter::I();
  if (parameter == nullptr || parameter->Charas() == nullptr) return nullptr;
  return &parameter->Charas()->Datas;
}

}  // namespace

const CharaParamDTO* CharaService::GetParam(int level) const {
  const auto* table = CurrentTable();
  return table ? FindParam(*table, level) : nullptr;
}

int CharaService::GetLevelByScore(float score) const {
  const auto* table = CurrentTable();
  return table ? LevelByScore(*table, score) : -1;
}

const CharaParamDTO* CharaService::FindParam(const std::vector<CharaParamDTO>& table, int level) {
  for (const CharaParamDTO& row : table)
    if (row.Level == level) return &row;
  return nullptr;
}

int CharaService::LevelByScore(const std::vector<CharaParamDTO>& table, float score) {
  // Stable order by Score, then the last row reached: among equal Scores the authored order holds,
  // so the row authored last wins.
  std::vector<const CharaParamDTO*> rows;
  rows.reserve(table.size());
  for (const CharaParamDTO& row : table) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CharaParamDTO* a, const CharaParamDTO* b) { return a->Score < b->Score; });
  int level = -1;
  for (const CharaParamDTO* row : rows) {
    if (row->Score <= score) level = row->Level;
    else break;
  }
  return level;
}

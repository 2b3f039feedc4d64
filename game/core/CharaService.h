// CharaService: the two level-table questions the game turns on — which row describes a level,
// and which level a score has reached. Stateless: the table is Parameter::I()->Charas()->Datas,
// read at every call (no Parameter or no table counts as an empty table). The static forms
// answer for any table.
#pragma once

#include <vector>

#include "game/core/CharaParamDTO.h"
#include "game/core/Singleton.h"

class CharaService : public Singleton<CharaService> {
 public:
  // The first row, in authored order, whose Level equals `level`; nullptr when there is none. The
  // pointer stays valid while the table asset is loaded and unchanged.
  const CharaParamDTO* GetParam(int level) const;
  // The Level of the row with the highest Score not above `score` (among equal Scores the one
  // authored last); -1 when every row's Score is above `score`.
  int GetLevelByScore(float score) const;

  static const CharaParamDTO* FindParam(const std::vector<CharaParamDTO>& table, int level);
  static int LevelByScore(const std::vector<CharaParamDTO>& table, float score);

 private:
  friend class Singleton<CharaService>;
  CharaService() = default;
};

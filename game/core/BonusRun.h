// BonusRun: what a won play hands on to its bonus run in the goal scene — the stage it won and the
// score and level it reached. It lives as a service of the engine, so it outlives the scene load
// between the two plays and belongs to one running game.
#pragma once

#include <optional>

#include "engine/core/Engine.h"

class BonusRun : public engine::Service {
 public:
  struct Ticket {
    int StageNum = 1;
    float Score = 0.0f;
    int Level = 0;
  };

  explicit BonusRun(engine::Engine& /*engine*/) {}

  void Hand(const Ticket& ticket) { _pending = ticket; }
  // The ticket handed last, given once (the goal scene takes it when it starts).
  std::optional<Ticket> Take() {
    std::optional<Ticket> ticket = _pending;
    _pending.reset();
    return ticket;
  }
  const std::optional<Ticket>& Pending() const { return _pending; }

 private:
  std::optional<Ticket> _pending;
};

// SnowBridgeGimmick: a bridge whose deck the owner builds from its own snow. As the owner walks
// forward the deck grows toward it, each started metre paid with score; with no score left the
// deck stops, and nobody may walk past its unbuilt end. A metre once paid stays built for the rest
// of the play, so walking back and forth never pays twice.
#pragma once

#include <memory>

#include "game/stage/BridgeGimmick.h"

class CharaModel;

class SnowBridgeGimmick : public BridgeGimmick {
 public:
  // Takes the score per metre from the general data (its default when there is none), then the
  // bridge set-up and a reset to an empty, hidden deck.
  void Init(int charaId) override;
  void Complete() override;
  void Reset() override;
  // Extends the deck toward `posZ` (never past the far end), paying for each metre it starts
  // from the builder's score; stops at the last paid metre when the score is used up.
  void UpdateRoadLength(float posZ) override;
  float WalkableEndZ() const override;

  // The character whose score pays for the deck (held weakly: the play owns the model).
  void SetBuilder(std::shared_ptr<CharaModel> builder) { _builder = std::move(builder); }
  int ScorePerMetre() const { return _scorePerMetre; }
  void SetScorePerMetre(int score) { _scorePerMetre = score; }
  // Metres paid so far and the score they took (less than metres x price when the last metre
  // took what was left).
  int PaidMetres() const { return _paidMetres; }
  float ScoreSpent() const { return _scoreSpent; }
  // World Z of the deck's far end (where the next field begins).
  float DeckEndZ() const;

  template <class D>
  static void Describe(D& d) {
    BridgeGimmick::Describe(d);
  }

 private:
  void ShowDeck();

  std::weak_ptr<CharaModel> _builder;
  int _scorePerMetre = 0;
  int _paidMetres = 0;
  float _scoreSpent = 0.0f;
};

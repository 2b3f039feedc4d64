// CharaParamDTO: one row of the level table — the score at which a level is reached and what the
// level sets (snowball size, running speed, main camera offsets).
#pragma once

#include "engine/core/Limits.h"

#include <glm/glm.hpp>

struct CharaParamDTO {
  int Level = 0;
  float Score = 0.0f;
  float SnowBallScale = 0.0f;
  float MoveSpeed = 0.0f;  // metres per second
  float Mass = 100.0f;
  float FOV = 40.0f;
  glm::vec3 FollowOffset{0.0f, 6.07f, -4.88f};
  glm::vec3 TrackedObjectOffset{0.0f, 2.2f, 0.0f};

  template <class D>
  static void Describe(D& d) {
    d.Field("Level", &CharaParamDTO::Level).Range(0, engine::Limits::kMaxLevel);
    d.Field("Score", &CharaParamDTO::Score);
    d.Field("SnowBallScale", &CharaParamDTO::SnowBallScale).Range(0, engine::Limits::kMaxScale);
    d.Field("MoveSpeed", &CharaParamDTO::MoveSpeed).Range(0, engine::Limits::kMaxSpeed, "metres per second");
    d.Field("Mass", &CharaParamDTO::Mass);
    d.Field("FOV", &CharaParamDTO::FOV);
    d.Field("FollowOffset", &CharaParamDTO::FollowOffset);
    d.Field("TrackedObjectOffset", &CharaParamDTO::TrackedObjectOffset);
  }
};

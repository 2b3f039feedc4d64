// Sampling of open Bezier paths: even spacing, unit tangents, right-hand normals, times 0..1, and
// the degenerate inputs (too few points, coincident points).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/path/BezierPath.h"
#include "engine/path/VertexPath.h"

namespace {

using engine::VertexPath;
using glm::vec3;

struct PathCase {
  const char* name;
  std::vector<vec3> points;
  float spacing;
};

const std::vector<PathCase>& Cases() {
  static const std::vector<PathCase> cases = {
      {"straight", {{0, 0, 0}, {0, 0, 10}}, 0.25f},
      {"right turn", {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}, 0.1f},
      {"zigzag with slopes", {{0, 0, 0}, {2, 1, 3}, {-1, 2, 6}, {3, 0.5f, 9}, {0, 0, 12}}, 0.2f},
      {"repeated inner point", {{0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {4, 0, 8}}, 0.3f},
      {"short last gap", {{0, 0, 0}, {0, 0, 1.05f}}, 0.5f},
  };
  return cases;
}

VertexPath Sampled(const PathCase& c) {
  auto bezier = engine::BezierPath::Through(c.points, 0.3f);
  EXPECT_TRUE(bezier.Ok()) << c.name;
  return engine::VertexPath::Sample(bezier.Value(), c.spacing, vec3(0, 1, 0));
}

TEST(VertexPathTest, SamplesAreEvenlySpacedAndFramesAreUnitAndRightHanded) {
  for (const PathCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const VertexPath v = Sampled(c);
    const size_t n = v.NumPoints();
    ASSERT_GE(n, 2u);
    ASSERT_EQ(v.tangents.size(), n);
    ASSERT_EQ(v.normals.size(), n);
    ASSERT_EQ(v.times.size(), n);

    // The path starts and ends on the given end points.
    EXPECT_NEAR(glm::distance(v.positions.front(), c.points.front()), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(v.positions.back(), c.points.back()), 0.0f, 1e-4f);

    for (size_t i = 0; i < n; ++i) {
      EXPECT_NEAR(glm::length(v.tangents[i]), 1.0f, 1e-4f) << i;
      EXPECT_NEAR(glm::length(v.normals[i]), 1.0f, 1e-4f) << i;
      EXPECT_NEAR(glm::dot(v.tangents[i], v.normals[i]), 0.0f, 1e-4f) << i;
      // Right-hand side: tangent x normal has a positive share of the up vector.
      EXPECT_GT(glm::dot(glm::cross(v.tangents[i], v.normals[i]), v.up), 0.0f) << i;
      if (i > 0) {
        // Straight-line gaps: the curve between samples is nearly straight at these spacings.
        const float gap = glm::distance(v.positions[i], v.positions[i - 1]);
        if (i + 1 < n) EXPECT_NEAR(gap, c.spacing, c.spacing * 0.02f) << i;
        else EXPECT_LE(gap, c.spacing * 1.02f);
        EXPECT_GT(v.times[i], v.times[i - 1]) << i;
        // Direction of travel agrees with the tangent.
        EXPECT_GT(glm::dot(v.positions[i] - v.positions[i - 1], v.tangents[i]), 0.0f) << i;
      }
    }
    EXPECT_FLOAT_EQ(v.times.front(), 0.0f);
    EXPECT_FLOAT_EQ(v.times.back(), 1.0f);
    // Times are the fraction of the length travelled.
    const size_t mid = n / 2;
    EXPECT_NEAR(v.times[mid] * v.length, static_cast<float>(mid) * c.spacing, c.spacing * 0.05f);
  }
}

TEST(VertexPathTest, PassesThroughEveryGivenPoint) {
  for (const PathCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const VertexPath v = Sampled(c);
    for (const vec3& p : c.points) {
      float best = 1e9f;
      for (const vec3& q : v.positions) best = std::min(best, glm::distance(p, q));
      EXPECT_LE(best, c.spacing * 0.51f);
    }
  }
}

TEST(VertexPathTest, StraightPathHasConstantFrame) {
  const VertexPath v = Sampled(Cases()[0]);
  EXPECT_NEAR(v.length, 10.0f, 1e-3f);
  EXPECT_EQ(v.NumPoints(), 41u);  // 10 m every 0.25 m, both ends included
  for (size_t i = 0; i < v.NumPoints(); ++i) {
    EXPECT_NEAR(glm::distance(v.tangents[i], vec3(0, 0, 1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(v.normals[i], vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(v.positions[i].x, 0.0f, 1e-5f);
    EXPECT_NEAR(v.positions[i].z, 0.25f * static_cast<float>(i), 1e-3f);
  }
}

TEST(VertexPathTest, AutomaticControlPointsMakeCornersSmooth) {
  // With automatic arms the tangent turns a little per sample; straight segments would turn 90
  // degrees at the corner in one step.
  const VertexPath v = Sampled(Cases()[1]);
  float worst = 0.0f;
  for (size_t i = 1; i < v.NumPoints(); ++i)
    worst = std::max(worst, std::acos(std::clamp(glm::dot(v.tangents[i], v.tangents[i - 1]), -1.0f, 1.0f)));
  EXPECT_LT(worst, 0.1f);  // radians per 0.1 m
}

TEST(VertexPathTest, TooFewPointsIsAnErrorNamingTheCount) {
  for (size_t count : {0u, 1u}) {
    auto made = engine::BezierPath::Through(std::vector<vec3>(count, vec3(1, 2, 3)));
    ASSERT_FALSE(made.Ok());
    EXPECT_NE(made.ErrorMessage().find("got " + std::to_string(count)), std::string::npos) << made.ErrorMessage();
  }
  auto nan = engine::BezierPath::Through({{0, 0, 0}, {0, std::nanf(""), 1}});
  ASSERT_FALSE(nan.Ok());
  EXPECT_NE(nan.ErrorMessage().find("point 1"), std::string::npos) << nan.ErrorMessage();
}

TEST(VertexPathTest, CoincidentPointsGiveAnEmptyPath) {
  auto made = engine::BezierPath::Through({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
  ASSERT_TRUE(made.Ok());
  const VertexPath v = VertexPath::Sample(made.Value(), 0.1f, vec3(0, 1, 0));
  EXPECT_TRUE(v.Empty());
  EXPECT_TRUE(v.times.empty());
}

TEST(VertexPathTest, VerticalStretchKeepsNeighbouringNormal) {
  // The middle leg runs straight up: up x tangent vanishes there and the normal must still be a
  // unit vector perpendicular to the tangent.
  auto made = engine::BezierPath::Through({{0, 0, 0}, {0, 0, 1}, {0, 5, 1}, {0, 5, 2}}, 0.0f);
  ASSERT_TRUE(made.Ok());
  const VertexPath v = VertexPath::Sample(made.Value(), 0.2f, vec3(0, 1, 0));
  ASSERT_GE(v.NumPoints(), 10u);
  for (size_t i = 0; i < v.NumPoints(); ++i) {
    EXPECT_NEAR(glm::length(v.normals[i]), 1.0f, 1e-4f) << i;
    EXPECT_NEAR(glm::dot(v.normals[i], v.tangents[i]), 0.0f, 1e-4f) << i;
  }
}

TEST(VertexPathTest, ResamplingInPlaceReusesStorage) {
  auto made = engine::BezierPath::Through({{0, 0, 0}, {0, 0, 10}});
  VertexPath v;
  VertexPath::Sample(made.Value(), 0.1f, vec3(0, 1, 0), v);
  const vec3* storage = v.positions.data();
  VertexPath::Sample(made.Value(), 0.2f, vec3(0, 1, 0), v);
  EXPECT_EQ(v.positions.data(), storage);
  EXPECT_EQ(v.NumPoints(), 51u);
}

}  // namespace

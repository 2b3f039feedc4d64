// Geometric queries on world-space shapes (see Shape.h). Spheres are capsules with a zero-length
// core, so round shapes share one code path; boxes are oriented and tested in their own frame.
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Interpenetration below this many metres counts as touching, not overlapping.
constexpr float kOverlapEpsilon = 1e-5f;

bool IsRound(const Shape& s) { return s.type != ShapeType::Box; }

// The axes are orthonormal, so the transpose is the inverse rotation.
glm::vec3 ToLocal(const Shape& box, const glm::vec3& p) { return glm::transpose(box.axes) * (p - box.center); }

// Expects a unit vector. The double cross product leaves the part of the helper axis that is
// perpendicular to v, so a horizontal v yields straight up. The helper switches to x when v is
// within about 26 degrees of vertical, because a parallel helper would give a zero vector that
// cannot be normalized.
glm::vec3 AnyPerpendicular(const glm::vec3& v) {
  const glm::vec3 axis = std::fabs(v.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  return glm::normalize(glm::cross(glm::cross(v, axis), v));
}

// Round shape s (core segment a-b, radius r) against round shape t.
bool RoundRound(const Shape& s, const Shape& t, float tolerance, Contact& out) {
  glm::vec3 c1, c2;
  const float sqr = ClosestPointsSegments(s.a, s.b, t.a, t.b, c1, c2);
  const float reach = s.radius + t.radius;
  // The tolerance lets near misses through: radii 0.5 and 0.5 with cores 1.05 apart and a
  // tolerance of 0.1 make a contact of depth -0.05.
  if (sqr > (reach + tolerance) * (reach + tolerance)) return false;
  const float d = std::sqrt(sqr);
  // Nearly coincident points give no usable direction, and dividing by their distance could
  // produce NaN.
  if (d > 1e-6f) {
    out.normal = (c1 - c2) / d;
  } else {
    // Cores cross: push out sideways from t's core (upward from a sphere).
    const glm::vec3 core = t.b - t.a;
    out.normal = glm::dot(core, core) > 1e-12f ? AnyPerpendicular(glm::normalize(core)) : glm::vec3(0, 1, 0);
  }
  out.depth = reach - d;
  return true;
}

// Round shape s against box t.
bool RoundBox(const Shape& s, const Shape& box, float tolerance, Contact& out) {
  // In the box's own frame it is axis-aligned around the origin, so clamping a point to the half
  // extents gives the closest point of the box.
  const glm::vec3 la = ToLocal(box, s.a);
  const glm::vec3 lb = ToLocal(box, s.b);
  const glm::vec3 h = box.halfExtents;
  // The distance from the segment to the box is convex along the segment: golden-section search.
  auto distanceSqrAt = [&](float u) {
    const glm::vec3 p = la + (lb - la) * u;
    const glm::vec3 q = glm::clamp(p, -h, h);
    return glm::dot(p - q, p - q);
  };
  float lo = 0.0f, hi = 1.0f;
  // A sphere's core is a single point, so every u gives the same distance and the search is
  // skipped.
  if (glm::dot(lb - la, lb - la) > 1e-12f) {
    constexpr float kGolden = 0.6180339887f;
    float x1 = hi - kGolden * (hi - lo), x2 = lo + kGolden * (hi - lo);
    float f1 = distanceSqrAt(x1), f2 = distanceSqrAt(x2);
    // Each pass keeps 0.618 of the bracket, so forty passes shrink it to about 4e-9, finer than a
    // float near 1 can resolve. The golden ratio lets one of the two probes be reused, which
    // leaves one new evaluation per pass.
    for (int i = 0; i < 40; ++i) {
      if (f1 <= f2) {
        hi = x2;
        x2 = x1;
        f2 = f1;
        x1 = hi - kGolden * (hi - lo);
        f1 = distanceSqrAt(x1);
      } else {
        lo = x1;
        x1 = x2;
        f1 = f2;
        x2 = lo + kGolden * (hi - lo);
        f2 = distanceSqrAt(x2);
      }
    }
  }
  float u = 0.5f * (lo + hi);
  // The ends are candidates too (the search brackets them only up to its precision).
  if (distanceSqrAt(0.0f) <= distanceSqrAt(u)) u = 0.0f;
  if (distanceSqrAt(1.0f) < distanceSqrAt(u)) u = 1.0f;
  const glm::vec3 p = la + (lb - la) * u;
  const glm::vec3 q = glm::clamp(p, -h, h);
  const float d = glm::length(p - q);
  if (d > s.radius + tolerance) return false;
  // The core is still outside the box, so the direction from the closest point is a valid normal;
  // it is rotated back to world space.
  if (d > 1e-6f) {
    out.normal = box.axes * ((p - q) / d);
    out.depth = s.radius - d;
    return true;
  }
  // The core reaches inside the box: leave through the face that needs the shortest push.
  float best = 1e30f;
  glm::vec3 normal(0, 1, 0);
  // The whole core plus the radius must clear the face, hence the lowest end for the positive side
  // and the highest for the negative. With half extents of 1 and a sphere of radius 0.5 at local
  // (0.8, 0, 0), up is 1 - 0.8 + 0.5 = 0.7 and down is 2.3, while the other axes need 1.5, so it
  // leaves along +x by 0.7.
  for (int i = 0; i < 3; ++i) {
    const float smin = std::min(la[i], lb[i]);
    const float smax = std::max(la[i], lb[i]);
    const float up = h[i] - smin + s.radius;
    const float down = smax + h[i] + s.radius;
    if (up < best) {
      best = up;
      normal = box.axes[i];
    }
    if (down < best) {
      best = down;
      normal = -box.axes[i];
    }
  }
  out.normal = normal;
  out.depth = best;
  return true;
}

// Separating-axis test of two boxes; the normal points from t to s.
bool BoxBox(const Shape& s, const Shape& t, float tolerance, Contact& out) {
  // Room for three face normals of each box and nine cross products of their edges.
  glm::vec3 axes[15];
  int n = 0;
  for (int i = 0; i < 3; ++i) axes[n++] = s.axes[i];
  for (int i = 0; i < 3; ++i) axes[n++] = t.axes[i];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const glm::vec3 c = glm::cross(s.axes[i], t.axes[j]);
      // Parallel edges give a cross product near zero, which cannot be normalized, so such pairs
      // are left out and n may stay below 15.
      if (glm::dot(c, c) > 1e-10f) axes[n++] = glm::normalize(c);
    }
  const glm::vec3 between = s.center - t.center;
  float best = 1e30f;
  glm::vec3 normal(0, 1, 0);
  for (int k = 0; k < n; ++k) {
    const glm::vec3& l = axes[k];
    float rs = 0, rt = 0;
    for (int i = 0; i < 3; ++i) {
      // rs and rt become the half-widths of the boxes projected onto this axis.
      rs += s.halfExtents[i] * std::fabs(glm::dot(s.axes[i], l));
      rt += t.halfExtents[i] * std::fabs(glm::dot(t.axes[i], l));
    }
    const float along = glm::dot(between, l);
    const float overlap = rs + rt - std::fabs(along);
    // A gap wider than the tolerance on a single axis proves the boxes are apart, so the rest need
    // no test.
    if (overlap < -tolerance) return false;
    // The strict comparison keeps the earlier axis on a tie, which favours face normals over edge
    // directions.
    if (overlap < best) {
      best = overlap;
      normal = along >= 0 ? l : -l;
    }
  }
  out.normal = normal;
  out.depth = best;
  return true;
}

// Solves t*t + 2*b*t + c = 0, which assumes d has unit length. It returns the nearer root, which
// is negative when the sphere is behind or around the origin, so callers must check the sign.
bool RaySphere(const glm::vec3& center, float r, const glm::vec3& o, const glm::vec3& d, float& t) {
  const glm::vec3 oc = o - center;
  const float b = glm::dot(d, oc);
  const float c = glm::dot(oc, oc) - r * r;
  const float h = b * b - c;
  if (h < 0) return false;
  t = -b - std::sqrt(h);
  return true;
}

}  // namespace

// Normalizing the rotation keeps the axes orthonormal, which ToLocal depends on, and the half
// extents must not be negative because they serve as clamp limits.
Shape Shape::Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
  Shape s;
  s.type = ShapeType::Box;
  s.center = center;
  s.axes = glm::mat3_cast(glm::normalize(rotation));
  s.halfExtents = glm::abs(halfExtents);
  return s;
}

Shape Shape::Sphere(const glm::vec3& center, float radius) {
  Shape s;
  s.type = ShapeType::Sphere;
  // The round-shape code reads a and b rather than center, so all three must be set.
  s.center = s.a = s.b = center;
  s.radius = std::fabs(radius);
  return s;
}

Shape Shape::Capsule(const glm::vec3& a, const glm::vec3& b, float radius) {
  Shape s;
  s.type = ShapeType::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = std::fabs(radius);
  return s;
}

Aabb BoundsOf(const Shape& s) {
  if (s.type == ShapeType::Box) {
    glm::vec3 extent(0.0f);
    // Sums the reach of each box axis along the world axes. A box with half extents of 1 turned 45
    // degrees about y reaches 0.707 + 0.707 = 1.414 along x and z.
    for (int i = 0; i < 3; ++i) extent += glm::abs(s.axes[i]) * s.halfExtents[i];
    return {s.center - extent, s.center + extent};
  }
  const glm::vec3 r(s.radius);
  return {glm::min(s.a, s.b) - r, glm::max(s.a, s.b) + r};
}

bool ComputeContact(const Shape& s, const Shape& t, float tolerance, Contact& out) {
  if (IsRound(s) && IsRound(t)) return RoundRound(s, t, tolerance, out);
  if (IsRound(s)) return RoundBox(s, t, tolerance, out);
  // RoundBox wants the round shape first, so the arguments are swapped and the normal is flipped
  // to point away from t again.
  if (IsRound(t)) {
    if (!RoundBox(t, s, tolerance, out)) return false;
    out.normal = -out.normal;
    return true;
  }
  return BoxBox(s, t, tolerance, out);
}

bool Overlap(const Shape& s, const Shape& t) {
  Contact c;
  return ComputeContact(s, t, 0.0f, c) && c.depth > kOverlapEpsilon;
}

bool RayCast(const Shape& s, const glm::vec3& origin, const glm::vec3& dir, float maxDistance, RayHit& out) {
  // Slab test: the ray is inside the box between its latest entry and its earliest exit over the
  // three axes. From x = -3 along +x towards half extents of 1, it enters at 2 and exits at 4, so
  // the hit is at 2 with normal -x.
  if (s.type == ShapeType::Box) {
    const glm::vec3 o = ToLocal(s, origin);
    const glm::vec3 d = glm::transpose(s.axes) * dir;
    float enter = -1e30f, exit = 1e30f;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
      // A ray parallel to this pair of faces never crosses them, so it misses if it starts outside
      // them and is otherwise unconstrained by this axis.
      if (std::fabs(d[i]) < 1e-12f) {
        if (o[i] < -s.halfExtents[i] || o[i] > s.halfExtents[i]) return false;
        continue;
      }
      float t1 = (-s.halfExtents[i] - o[i]) / d[i];
      float t2 = (s.halfExtents[i] - o[i]) / d[i];
      if (t1 > t2) std::swap(t1, t2);
      if (t1 > enter) {
        enter = t1;
        enterAxis = i;
      }
      exit = std::min(exit, t2);
    }
    // A negative entry means the ray starts inside the box or the box lies behind it; both count
    // as a miss.
    if (enterAxis < 0 || enter > exit || enter < 0 || enter > maxDistance) return false;
    out.distance = enter;
    out.normal = s.axes[enterAxis] * (d[enterAxis] > 0 ? -1.0f : 1.0f);
    return true;
  }
  // Round shapes: starting inside means no hit.
  if (glm::length(origin - ClosestPointOnSegment(origin, s.a, s.b)) < s.radius) return false;
  float best = 1e30f;
  float t;
  // Starting inside was ruled out above, so a negative root means that this end sphere is behind
  // the ray.
  if (RaySphere(s.a, s.radius, origin, dir, t) && t >= 0) best = std::min(best, t);
  if (RaySphere(s.b, s.radius, origin, dir, t) && t >= 0) best = std::min(best, t);
  const glm::vec3 ba = s.b - s.a;
  const float baba = glm::dot(ba, ba);
  if (baba > 1e-12f) {
    // Side of the cylinder between the two end spheres.
    const glm::vec3 oa = origin - s.a;
    const float bard = glm::dot(ba, dir);
    const float baoa = glm::dot(ba, oa);
    const float rdoa = glm::dot(dir, oa);
    const float oaoa = glm::dot(oa, oa);
    // k2, k1 and k0 are the coefficients of the quadratic for an endless cylinder around the core.
    // k2 nears zero when the ray runs parallel to the core, and then only the end spheres can be
    // hit first.
    const float k2 = baba - bard * bard;
    const float k1 = baba * rdoa - baoa * bard;
    const float k0 = baba * oaoa - baoa * baoa - s.radius * s.radius * baba;
    const float h = k1 * k1 - k2 * k0;
    if (k2 > 1e-12f && h >= 0) {
      t = (-k1 - std::sqrt(h)) / k2;
      // y is the hit's position along the core scaled by baba, so only values between 0 and baba
      // lie on the side between the ends.
      const float y = baoa + t * bard;
      if (t >= 0 && y > 0 && y < baba) best = std::min(best, t);
    }
  }
  if (best > maxDistance) return false;
  const glm::vec3 p = origin + dir * best;
  out.distance = best;
  // Measuring from the nearest core point gives the right normal for both the caps and the side.
  out.normal = glm::normalize(p - ClosestPointOnSegment(p, s.a, s.b));
  return true;
}

glm::vec3 ClosestPointOnSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 ab = b - a;
  const float len = glm::dot(ab, ab);
  // A segment without length would divide by zero below.
  if (len < 1e-12f) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / len, 0.0f, 1.0f);
}

// Finds the best s against the endless second line, derives t from it, and if t leaves 0..1 clamps
// it and solves s again for that end. For (0,0,0)-(4,0,0) and (1,1,0)-(1,3,0), s is 0.25 and t is
// -0.5; t becomes 0, s stays 0.25, and the squared distance is 1.
float ClosestPointsSegments(const glm::vec3& p1, const glm::vec3& q1, const glm::vec3& p2, const glm::vec3& q2,
                            glm::vec3& c1, glm::vec3& c2) {
  const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s, t;
  if (a <= 1e-12f && e <= 1e-12f) {
    s = t = 0;
  } else if (a <= 1e-12f) {
    s = 0;
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= 1e-12f) {
      t = 0;
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // For parallel segments the denominator vanishes and no s is preferred, so the search starts
      // from 0.
      s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return glm::dot(c1 - c2, c1 - c2);
}

// A point inside the box comes back unchanged, apart from rounding.
glm::vec3 ClosestPointOnBox(const Shape& box, const glm::vec3& p) {
  return box.center + box.axes * glm::clamp(ToLocal(box, p), -box.halfExtents, box.halfExtents);
}

}  // namespace engine

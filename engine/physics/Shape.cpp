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

glm::vec3 ToLocal(const Shape& box, const glm::vec3& p) {
  const glm::vec3 v = p - box.center;
  if (box.aligned) return v;  // what the identity would give, without the multiplications
  return {glm::dot(box.axes[0], v), glm::dot(box.axes[1], v), glm::dot(box.axes[2], v)};
}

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

// The parameter u in [0, 1] of the point of segment a + u * d nearest to the box [-h, h], exactly.
// The squared distance along the segment is convex and piecewise quadratic: its pieces change where
// a coordinate crosses one of the box's face planes. On one piece the axes that lie outside the box
// are fixed, so its minimum is the vertex of one quadratic, clamped to the piece.
float NearestOnSegmentToBox(const glm::vec3& a, const glm::vec3& d, const glm::vec3& h) {
  float ts[8];
  int n = 0;
  ts[n++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) continue;
    for (const float plane : {-h[i], h[i]}) {
      const float t = (plane - a[i]) / d[i];
      if (t > 0.0f && t < 1.0f) ts[n++] = t;
    }
  }
  ts[n++] = 1.0f;
  for (int i = 2; i < n - 1; ++i)  // insertion sort of the (at most six) crossings
    for (int j = i; j > 1 && ts[j] < ts[j - 1]; --j) std::swap(ts[j], ts[j - 1]);
  auto distanceSqrAt = [&](float u) {
    const glm::vec3 p = a + d * u;
    const glm::vec3 q = glm::clamp(p, -h, h);
    return glm::dot(p - q, p - q);
  };
  float best = 0.0f, bestSqr = distanceSqrAt(0.0f);
  for (int j = 0; j + 1 < n && bestSqr > 0.0f; ++j) {
    const float t0 = ts[j], t1 = ts[j + 1];
    const float mid = 0.5f * (t0 + t1);
    float qa = 0.0f, qb = 0.0f;  // the piece's quadratic: qa u^2 + qb u + const
    for (int i = 0; i < 3; ++i) {
      const float x = a[i] + mid * d[i];
      const float plane = x < -h[i] ? -h[i] : (x > h[i] ? h[i] : x);
      if (plane == x) continue;
      qa += d[i] * d[i];
      qb += 2.0f * d[i] * (a[i] - plane);
    }
    // A flat piece (only axes the segment runs parallel to are outside, or none) is level.
    const float u = qa > 0.0f ? std::clamp(-qb / (2.0f * qa), t0, t1) : mid;
    const float sqr = distanceSqrAt(u);
    if (sqr < bestSqr) {
      bestSqr = sqr;
      best = u;
    }
  }
  return best;
}

// The point of segment la-lb (in the box's frame) nearest to the box [-h, h].
glm::vec3 NearestOnCore(const glm::vec3& la, const glm::vec3& lb, const glm::vec3& h) {
  if (la.x == lb.x && la.z == lb.z) {
    // A core along the box's Y axis (an upright mover against an unrotated box, or a point): the
    // distance splits into the fixed sideways gap and the gap between the two height intervals,
    // so the nearest core point is the one of its height interval nearest to the box's.
    return {la.x, std::clamp(0.0f, std::min(la.y, lb.y), std::max(la.y, lb.y)), la.z};
  }
  return la + (lb - la) * NearestOnSegmentToBox(la, lb - la, h);
}

// The core segment of round shape s in the box's frame (la, lb), its point nearest to the box (p)
// and the box's point nearest to that (q); returns their squared distance.
struct CoreNearBox {
  glm::vec3 la, lb, p, q;
  float distanceSqr;
};
CoreNearBox NearestOfCore(const Shape& s, const Shape& box) {
  CoreNearBox c;
  c.la = ToLocal(box, s.a);
  c.lb = ToLocal(box, s.b);
  const glm::vec3 h = box.halfExtents;
  c.p = NearestOnCore(c.la, c.lb, h);
  c.q = glm::clamp(c.p, -h, h);
  c.distanceSqr = glm::dot(c.p - c.q, c.p - c.q);
  return c;
}

// Core points closer to the box than this count as inside it.
constexpr float kInsideDistance = 1e-6f;

// The core reaches inside the box: the shortest push that takes the round shape out through a
// face, and that face's outward normal.
float InsideDepth(const CoreNearBox& near, const glm::vec3& h, float radius, const Shape& box, glm::vec3* normal) {
  float best = 1e30f;
  int face = 1;
  for (int i = 0; i < 3; ++i) {
    const float up = h[i] - std::min(near.la[i], near.lb[i]) + radius;
    const float down = std::max(near.la[i], near.lb[i]) + h[i] + radius;
    if (up < best) {
      best = up;
      face = i + 1;
    }
    if (down < best) {
      best = down;
      face = -(i + 1);
    }
  }
  if (normal) *normal = face > 0 ? box.axes[face - 1] : -box.axes[-face - 1];
  return best;
}

// Round shape s against box t.
bool RoundBox(const Shape& s, const Shape& box, float tolerance, Contact& out) {
  const CoreNearBox near = NearestOfCore(s, box);
  const float reach = s.radius + tolerance;
  if (near.distanceSqr > reach * reach) return false;
  const glm::vec3 &p = near.p, &q = near.q;
  const glm::vec3 h = box.halfExtents;
  const float d = std::sqrt(near.distanceSqr);
  if (d > kInsideDistance) {
    out.normal = box.axes * ((p - q) / d);
    out.depth = s.radius - d;
    return true;
  }
  out.depth = InsideDepth(near, h, s.radius, box, &out.normal);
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

Shape Shape::Box(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& halfExtents) {
  Shape s;
  s.type = ShapeType::Box;
  s.center = center;
  s.axes = glm::mat3_cast(glm::normalize(rotation));
  s.aligned = s.axes == glm::mat3(1.0f);
  s.halfExtents = glm::abs(halfExtents);
  return s;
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
  // Round against box is the common pair (movers and triggers): decided by distance alone unless
  // the core reaches inside, where ComputeContact's push-out depth decides as for every pair.
  if (IsRound(s) != IsRound(t)) {
    const Shape& round = IsRound(s) ? s : t;
    const Shape& box = IsRound(s) ? t : s;
    const CoreNearBox near = NearestOfCore(round, box);
    if (near.distanceSqr > kInsideDistance * kInsideDistance) {
      const float reach = round.radius - kOverlapEpsilon;  // depth = radius - distance
      return reach > 0.0f && near.distanceSqr < reach * reach;
    }
    return InsideDepth(near, box.halfExtents, round.radius, box, nullptr) > kOverlapEpsilon;
  }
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

float ClosestPointsSegmentBox(const glm::vec3& a, const glm::vec3& b, const Shape& box, glm::vec3& onSegment,
                              glm::vec3& onBox) {
  const glm::vec3 la = ToLocal(box, a), lb = ToLocal(box, b);
  const glm::vec3 p = NearestOnCore(la, lb, box.halfExtents);
  const glm::vec3 q = glm::clamp(p, -box.halfExtents, box.halfExtents);
  onSegment = box.center + box.axes * p;
  onBox = box.center + box.axes * q;
  return glm::dot(p - q, p - q);
}

// A point inside the box comes back unchanged, apart from rounding.
glm::vec3 ClosestPointOnBox(const Shape& box, const glm::vec3& p) {
  return box.center + box.axes * glm::clamp(ToLocal(box, p), -box.halfExtents, box.halfExtents);
}

}  // namespace engine

// Vertex normals of a mesh from its triangles: each vertex gets the unit sum of the normals of the
// triangles it belongs to, weighted by their area. Clockwise triangles (the front faces in the
// engine's left-handed frame) face along cross(b - a, c - a).
#pragma once

#include "engine/render/Mesh.h"

void RecalculateNormals(engine::Mesh& mesh);

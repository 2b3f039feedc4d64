// CameraData: a declared camera asset without fields; nothing reads it.
#pragma once

struct CameraData {
  template <class D>
  static void Describe(D&) {}
};

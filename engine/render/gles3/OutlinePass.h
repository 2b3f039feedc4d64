// OutlinePass: draws a frame's outline (RenderFrame::outline) with render-to-texture only (no
// extension beyond OpenGL ES 3.0 / WebGL 2): the mask meshes are drawn flat, without depth test,
// into a half-size mask texture; the mask is blurred across (horizontal) and then down (vertical);
// the blurred mask is laid over the picture in the outline colour where it reaches beyond the
// mask itself, so the ring shows around the objects also where something stands in front of
// them. Every pass is clipped to the outline's screen rectangle, so the cost follows the size of
// the outlined objects on screen, not the screen: the mask targets hold only that rectangle.
#pragma once

#include <GLES3/gl3.h>

#include <functional>

#include <glm/glm.hpp>

#include "engine/render/RenderFrame.h"

namespace engine {

class OutlinePass {
 public:
  OutlinePass();  // needs a current context
  ~OutlinePass();
  OutlinePass(const OutlinePass&) = delete;
  OutlinePass& operator=(const OutlinePass&) = delete;

  bool Usable() const { return _maskProgram && _blurProgram && _compositeProgram; }

  // Draws the mask and blurs it, in targets of its own: called before the frame's picture is
  // begun, so that a tiled (or software) renderer never has to set the picture aside midway.
  // `drawMask` draws every mask batch with the current program, whose instance matrices come in
  // attribute 4. Leaves the default framebuffer bound. Returns the draw calls made.
  int Prepare(const RenderFrame& frame, const glm::mat4& viewProjection, GLuint emptyVao,
              const std::function<void()>& drawMask);
  // Lays the ring over the default framebuffer (blended; viewport left as the frame's). Returns
  // the draw calls made.
  int Composite(const RenderFrame& frame, GLuint emptyVao);

 private:
  void Resize(int width, int height);

  GLuint _maskProgram = 0, _blurProgram = 0, _compositeProgram = 0;
  GLint _maskViewProjection = -1, _blurSource = -1, _blurMask = -1, _blurStep = -1, _blurTexel = -1,
        _compositeBlur = -1, _compositeColor = -1, _compositeSoft = -1, _compositeRect = -1, _compositeUvRect = -1;
  GLuint _textures[3] = {0, 0, 0};  // mask, blurred across, blurred both ways (green: the mask)
  GLuint _framebuffers[3] = {0, 0, 0};
  int _width = 0, _height = 0;  // of the mask textures
  bool _prepared = false;       // Prepare ran for this frame
  glm::vec4 _region{0.0f};      // the rectangle's lower left corner (framebuffer pixels), texels per pixel
};

}  // namespace engine

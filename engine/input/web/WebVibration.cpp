// The Vibration API: present on most phone browsers, missing on some (and on desktop browsers it
// may exist and do nothing). navigator.vibrate returns false when the browser refuses a pulse,
// e.g. before the user has touched the page.
#include "engine/input/Vibration.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

namespace engine {
namespace {

class WebVibrationDevice : public VibrationDevice {
 public:
  WebVibrationDevice()
      : _available(EM_ASM_INT({ return (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') ? 1 : 0; }) != 0) {}
  bool Available() const override { return _available; }
  bool Pulse(int milliseconds) override {
    return EM_ASM_INT({
      try { return navigator.vibrate($0) ? 1 : 0; } catch (e) { return 0; }
    }, milliseconds) != 0;
  }

 private:
  bool _available;
};

}  // namespace

std::unique_ptr<VibrationDevice> CreateWebVibrationDevice() { return std::make_unique<WebVibrationDevice>(); }

}  // namespace engine
#endif  // __EMSCRIPTEN__

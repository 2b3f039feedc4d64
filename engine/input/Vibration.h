// Vibration: the device's vibration motor as a per-engine service. A front end that has one
// installs its device; without one (headless, desktop, a browser without the Vibration API)
// `Available()` is false and pulses go nowhere.
#pragma once

#include <memory>

#include "engine/core/Engine.h"

namespace engine {

class VibrationDevice {
 public:
  virtual ~VibrationDevice() = default;
  // Whether the motor can be driven at all (checked once, when the device is installed).
  virtual bool Available() const = 0;
  // One pulse of `milliseconds`; false when the device refused it.
  virtual bool Pulse(int milliseconds) = 0;
};

class Vibration : public Service {
 public:
  explicit Vibration(Engine&) {}

  void SetDevice(std::unique_ptr<VibrationDevice> device) { _device = std::move(device); }
  bool Available() const { return _device && _device->Available(); }
  // Sends one pulse when a device is available; counts the pulses the device took.
  void Pulse(int milliseconds);
  int PulsesSent() const { return _pulses; }

 private:
  std::unique_ptr<VibrationDevice> _device;
  int _pulses = 0;
};

// The browser's Vibration API (navigator.vibrate); only in the web build.
std::unique_ptr<VibrationDevice> CreateWebVibrationDevice();

}  // namespace engine

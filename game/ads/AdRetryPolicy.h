// How long a full-screen ad wrapper waits before reloading after consecutive load failures:
// 2 to the power of min(6, failures) seconds, i.e. 2, 4, 8, 16, 32, 64, 64, ... without limit.
#pragma once

class AdRetryPolicy {
 public:
  static constexpr int MaxExponent = 6;
  static double RetryDelaySeconds(int retryAttempt);
};

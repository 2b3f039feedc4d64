// Retry back-off of the full-screen ad wrappers.
#include "game/ads/AdRetryPolicy.h"

#include <algorithm>
#include <cmath>

double AdRetryPolicy::RetryDelaySeconds(int retryAttempt) {
  return std::pow(2.0, std::min(MaxExponent, retryAttempt));
}

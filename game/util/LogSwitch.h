// Compile-time switches of the logging fronts. A front's call macro compiles its call only under
// `if constexpr (switch)`: when the build does not define the switch, the call is discarded at
// compile time and its arguments are never evaluated (they are still type-checked). The switches
// are read when this header is first included, so a build sets them on the compiler's command line
// (CMake cache variable SNOWROLL_LOG_SWITCHES; release builds define none).
#pragma once

#ifdef DEBUG_ENGINE
#define VESK_SWITCH_DEBUG_ENGINE true
#else
#define VESK_SWITCH_DEBUG_ENGINE false
#endif
#ifdef DB_LOG
#define VESK_SWITCH_DB_LOG true
#else
#define VESK_SWITCH_DB_LOG false
#endif
#ifdef AD_LOG
#define VESK_SWITCH_AD_LOG true
#else
#define VESK_SWITCH_AD_LOG false
#endif
#ifdef Vesk_DEBUG_LOG
#define VESK_SWITCH_Vesk_DEBUG_LOG true
#else
#define VESK_SWITCH_Vesk_DEBUG_LOG false
#endif
#ifdef Vesk_DEBUG_LOG_WARNING
#define VESK_SWITCH_Vesk_DEBUG_LOG_WARNING true
#else
#define VESK_SWITCH_Vesk_DEBUG_LOG_WARNING false
#endif
#ifdef Vesk_DEBUG_LOG_ERROR
#define VESK_SWITCH_Vesk_DEBUG_LOG_ERROR true
#else
#define VESK_SWITCH_Vesk_DEBUG_LOG_ERROR false
#endif
#ifdef DEBUG_DB_LOG
#define VESK_SWITCH_DEBUG_DB_LOG true
#else
#define VESK_SWITCH_DEBUG_DB_LOG false
#endif
#ifdef DEBUG_Ad_LOG
#define VESK_SWITCH_DEBUG_Ad_LOG true
#else
#define VESK_SWITCH_DEBUG_Ad_LOG false
#endif
#ifdef ENGINE_DEBUG_LOG
#define VESK_SWITCH_ENGINE_DEBUG_LOG true
#else
#define VESK_SWITCH_ENGINE_DEBUG_LOG false
#endif

// Runs `call` only when `enabled` (a switch constant above) is true.
#define VESK_LOG_CALL(enabled, call) \
  do {                               \
    if constexpr (enabled) {         \
      call;                          \
    }                                \
  } while (0)

// The one place that includes the compiler's coroutine support: the standard header where the
// library has it, the older experimental one otherwise (the web toolchain's library). Everything
// else names engine::coro::coroutine_handle and friends.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
#ifdef __clang__
// This toolchain's compiler warns at every coroutine that the experimental traits will go away;
// they are the only ones its library has. (Left on for the rest of each file on purpose.)
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#else
#error "no coroutine support in this standard library"
#endif

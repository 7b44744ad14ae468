// The C++20 coroutine support types. A standard library that has only the older
// <experimental/coroutine> (the libc++ of Debian's emscripten) gets its names brought into std,
// which that compiler accepts as the standard ones.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#pragma once
// The process environment as a function, so that a test can give its own.

#include <functional>

namespace morvalen {

// getenv-like: the variable's value, or nullptr when it is not set.
using Umgebung = std::function<const char*(const char*)>;

}  // namespace morvalen

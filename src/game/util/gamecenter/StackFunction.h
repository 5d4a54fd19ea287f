#pragma once
// A call that waits for the next successful sign-in.
#include <functional>
#include <vector>

#include "runtime/core/Value.h"

struct StackFunction {
  std::function<void(const std::vector<rt::Value>&)> operation;
  std::vector<rt::Value> arguments;
};

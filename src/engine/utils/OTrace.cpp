/*
 * Routes trace lines through one process-wide sink slot, falling back to stderr while the slot is
 * empty; Capture borrows the slot and gives it back when destroyed, so nested captures must end in
 * reverse order.
 */
#include "engine/utils/OTrace.h"

#include <cstdio>
#include <utility>

namespace {
OTrace::Sink& sink() {
  static OTrace::Sink s;
  return s;
}
}  // namespace

void OTrace::write(const std::string& line) {
  if (sink())
    sink()(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
}

OTrace::Sink OTrace::setSink(Sink s) { return std::exchange(sink(), std::move(s)); }

OTrace::Capture::Capture() {
  previous_ = setSink([this](const std::string& line) { lines_.push_back(line); });
}

OTrace::Capture::~Capture() { setSink(std::move(previous_)); }

bool OTrace::Capture::contains(const std::string& part) const {
  for (const auto& line : lines_)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

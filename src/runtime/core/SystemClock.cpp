/*
 * Converts the steady time elapsed since construction to milliseconds, dropping fractions.
 */
#include "runtime/core/SystemClock.h"

namespace rt {

int SystemClock::now() const {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start_).count());
}

} // namespace rt

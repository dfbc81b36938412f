/*
 * Counts the CPUs in the calling thread's affinity mask on Linux, falls back to the hardware
 * count, and reports at least 1.
 */
#include "engine/platform/UsableCpus.h"

#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

int UsableCpus() {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
#endif
    unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? int(n) : 1;
}

}  // namespace engine

// The worker count follows the CPUs this process may use, not the machine's total.
#include <gtest/gtest.h>

#include <sched.h>

#include <cstdlib>
#include <thread>

#include "engine/platform/UsableCpus.h"
#include "engine/render/RasterWorkers.h"

namespace {

// Narrows the calling thread to one CPU for the scope (what `taskset -c N` does to a process).
class OneCpu {
public:
    OneCpu() {
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &saved_)) {
                CPU_SET(c, &one);
                break;
            }
        ok_ = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OneCpu() { sched_setaffinity(0, sizeof saved_, &saved_); }
    bool Ok() const { return ok_; }

private:
    cpu_set_t saved_;
    bool ok_ = false;
};

}  // namespace

TEST(UsableCpus, FollowsTheAffinityMask) {
    const int all = engine::UsableCpus();
    EXPECT_GE(all, 1);
    EXPECT_LE(all, int(std::thread::hardware_concurrency()));
    OneCpu narrowed;
    ASSERT_TRUE(narrowed.Ok());
    EXPECT_EQ(engine::UsableCpus(), 1);
}

TEST(UsableCpus, RasterWorkersUseOneBandOnOneCpu) {
    if (std::getenv("LD_RASTER_THREADS")) GTEST_SKIP() << "LD_RASTER_THREADS overrides the count";
    OneCpu narrowed;
    ASSERT_TRUE(narrowed.Ok());
    engine::RasterWorkers workers;
    EXPECT_EQ(workers.Bands(), 1);
}

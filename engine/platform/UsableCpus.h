#pragma once
// How many CPUs this process may run on: its affinity mask where the system has one (a
// container or `taskset` may allow two of a machine's sixteen), else the hardware count.
namespace engine {

int UsableCpus();

}  // namespace engine

#pragma once

// How long a test waits for something that is bound to happen (a worker's
// answer, a child's first step, a server's request). Only a fault makes the
// wait run out, so it is long: a machine busy with other builds and tests
// still gets there, and a real hang is ended by the test runner's timeout
// before this.
#include <chrono>

namespace engine::test {

constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(120);

// Polls of `every` that fit in kPatience.
constexpr long patientPolls(std::chrono::microseconds every) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(kPatience).count() / every.count());
}

}  // namespace engine::test

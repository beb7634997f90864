#pragma once
// What every reader's fuzz target shares: a private writable directory on a
// memory file system, a fresh engine per run with that directory first in
// the search paths and an empty packaged root (so the fuzzed copy is the
// only copy and no packaged file slows the runs), the tests' scripted
// bridge as the Java side, and the cutting of one input into parts.
//
// A target is one source file defining LLVMFuzzerTestOneInput that calls
// fuzz::startRun() first; LLVMFuzzerInitialize comes from here. A broken
// promise of a reader (a record it accepted that it should not have) is
// reported with fuzz::check, which stops the run as a crash would.


#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Stops the run when a reader's promise does not hold.
void check(bool holds, const char* promise);

// The writable directory of the runs (ends with '/').
const std::string& directory();

// Resets every service, empties the directory and sets the engine up for
// one run (clock, language, paths, bridge). With `packaged` the packaged
// assets stay the resource root.
void startRun(const std::string& language = "ENGLISH", bool packaged = false);
// Resets every service again at the end of a run.
void endRun();

// Writes bytes to directory() + name, making its folders.
void writeFile(const std::string& name, const std::string& bytes);

// Cuts the input at its first count - 1 NUL bytes into exactly count parts
// (missing parts are empty); `given` is how many were present.
std::vector<std::string> parts(const std::uint8_t* data, std::size_t size, std::size_t count,
                               std::size_t* given = nullptr);

}  // namespace fuzz

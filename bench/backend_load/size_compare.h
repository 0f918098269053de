#pragma once

namespace backendload {

/// Times `requests` creates, updates and list pages each, one at a time on one keep-alive
/// connection, in a shop holding one page of each list and in a large one (seeded through the
/// stand-in's routes, and timed), and prints their p50 and p99 side by side. The list pages are of
/// the growing records, each at a page picked across its whole length. BACKEND_LOAD_FIXTURE names a
/// folder that keeps the large shop between runs: seeded when it holds none, reused otherwise.
/// BACKEND_LOAD_STAND_IN names a stand-in program to time in place of this build's (an older
/// build, over a fixture of its own). Answers 0, or 2 when a request failed.
int compareSizes(int requests);

} // namespace backendload

#pragma once

#include <memory>
#include <vector>

namespace layoutpricingtest {

/// Keeps a data source alive after its test: a request still in flight when the test ends is
/// answered into it later, as the application's providers keep theirs for the whole run.
inline void keepForLateReplies(std::shared_ptr<void> source)
{
    static std::vector<std::shared_ptr<void>> kept;
    kept.push_back(std::move(source));
}

} // namespace layoutpricingtest

#include "support/wait.h"

namespace testsupport {

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    return QTest::qWaitFor(condition, int(timeout.count()));
}

} // namespace testsupport

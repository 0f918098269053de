#pragma once

#include "http/failure.h"

#include "support/wait.h"

#include <stdexcept>

namespace httptest {

/// The failure `task` ends with; throws when it succeeds.
inline http::Failure failureOf(QCoro::Task<http::Response> task)
{
    try {
        testsupport::awaitTask(std::move(task));
    } catch (const http::Failure &failure) {
        return failure;
    }
    throw std::runtime_error("the request did not fail");
}

} // namespace httptest

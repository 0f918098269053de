#pragma once

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <chrono>

/// Resumes the caller on the next turn of the event loop, after what is already queued.
inline QCoro::Task<> nextTurn()
{
    auto pending = QCoro::sleepFor(std::chrono::milliseconds(0));
    co_await std::move(pending);
}

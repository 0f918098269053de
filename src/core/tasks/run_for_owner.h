#pragma once

#include <qcoro/qcorofwd.h>

#include <exception>
#include <functional>

class QObject;

/// Asynchronous work started for an owner. It checks its owner itself after each of its own
/// co_awaits (a widget's `QPointer self`), since only the work knows where it resumes.
using OwnedWork = std::function<QCoro::Task<void>()>;

/// Hears of the work's failure while the owner still lives, typically to show it.
using OwnedFailure = std::function<void(std::exception_ptr)>;

/// Starts `work` at once and lets it finish on its own: the work (with what it captures) is kept
/// until it ends; a failure is logged once, then handed to `onFailure` if the owner still lives;
/// nothing of it reaches the event loop. Nothing runs for the owner once it is gone.
void runForOwner(QObject *owner, OwnedWork work, OwnedFailure onFailure = {});

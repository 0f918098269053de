#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Makes another of the user's companies the active one: tells the backend, makes every
/// company-bound state load again and reloads the session. Failures reach the caller.
QCoro::Task<> switchCompany(state::Scope &scope, QString companyId);

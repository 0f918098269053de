#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class CrmRepository;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The id of the demo's sample kitchen project, the first that the search for it returns.
QCoro::Task<std::optional<QString>> findDemoKitchenId(CrmRepository &repository);

/// Opens the sample kitchen's page, or the project list when it cannot be found (a failed search
/// included); nothing once `from` is gone.
void openDemoKitchen(QWidget *from, state::Scope &scope);

#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Whether the order goes on, and whether the backend is told to skip its own contract rule.
struct ContractOutcome {
    bool canProceed = false;
    bool skipContract = false;
    bool operator==(const ContractOutcome &) const = default;
};

/// The company's rule that a signed contract precede the order: without the rule (or its
/// settings) the order goes on and skips the contract; with it, a signed contract lets it on,
/// and otherwise the user sends the draft, creates and sends one, resends the one waiting,
/// opens it (`open` takes its location) or goes on without it.
QCoro::Task<ContractOutcome> checkContractForOrder(
    QWidget *page, state::Scope &scope, Quote quote, std::function<void(QString)> open);

#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

/// The contract the dialog names: its label and its status.
struct ContractForOrderShown {
    QString label;
    QString status;
};

/// Tells why an order waits for a signed contract: one was sent and not signed (`pending`), or
/// there is none. Answers "view" (the contract's box), "resend" or "create" (the main button),
/// "proceed", or none when cancelled.
QCoro::Task<std::optional<QString>> askContractForOrder(
    QWidget *page, bool pending, std::optional<ContractForOrderShown> contract);

#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The invoices still open for a receipt's client (and project, once chosen): a payment recorded
/// on its invoice settles it, which a receipt does not, so each row offers that invoice's own
/// payment. Shows nothing while nobody is chosen or nothing is open, and a failed read with its
/// retry.
class ReceiptOpenInvoices : public QWidget {
    Q_OBJECT
public:
    using Settle = std::function<void(const QString &invoiceId)>;

    ReceiptOpenInvoices(state::Scope &scope, Settle settle, QWidget *parent = nullptr);

    /// Follows the invoices of `clientId`, narrowed to `projectId` when one is given.
    void follow(std::optional<QString> clientId, std::optional<QString> projectId);

private:
    void render();

    state::Scope &_scope;
    Settle _settle;
    std::optional<QString> _clientId;
    std::optional<QString> _projectId;
    QVBoxLayout *_rows;
    state::Subscription _invoices;
};

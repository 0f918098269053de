#pragma once

#include "ui/dialog.h"

#include <qcoro/qcorofwd.h>

#include <optional>

namespace ui {
class Checkbox;
}

/// The delete confirmation of a payment synced with QuickBooks, with the choice of deleting it
/// there too (unticked at first).
class DeleteSyncedPaymentDialog : public ui::Dialog {
    Q_OBJECT
public:
    DeleteSyncedPaymentDialog(const QString &amountLabel, QWidget *parent);

    /// Whether to delete in QuickBooks too, once "Delete" was chosen; none otherwise.
    [[nodiscard]] std::optional<bool> answer() const;

private:
    ui::Checkbox *_alsoInQuickBooks;
};

/// Asks before a payment is deleted, without an event loop of its own. None when cancelled or
/// when `context` went meanwhile; otherwise whether the caller deletes it in QuickBooks as well
/// (only offered for a payment with a QuickBooks payment id).
QCoro::Task<std::optional<bool>> showDeletePaymentDialog(
    QWidget *context, QString amountLabel, std::optional<QString> quickbooksPaymentId);

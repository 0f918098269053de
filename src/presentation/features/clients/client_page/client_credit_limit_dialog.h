#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;
struct Client;
struct DisplayCurrency;

/// A credit limit as typed in its dialog.
struct ClientCreditLimitEntry {
    double amount = 0;
    /// None when the notes were left empty.
    std::optional<QString> notes;
};

/// Asks for the client's credit limit, starting from the one it has, in `currency`. A save of an
/// amount above 0 runs `save` with the dialog open and its buttons off; a failure is shown over
/// `context` and leaves the dialog open with what was typed. True once saved.
QCoro::Task<bool> askClientCreditLimit(QWidget *context, const Client &client,
    const DisplayCurrency &currency, std::function<QCoro::Task<>(ClientCreditLimitEntry)> save);

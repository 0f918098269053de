#pragma once

#include "ui/dialog.h"

#include <QString>

#include <qcoro/qcorofwd.h>

#include <optional>

namespace ui {
class TextField;
}

/// What the send or resend question says.
struct ContractSendQuestion {
    QString title;
    QString confirmation;
    QString confirmLabel;
    QString confirmIcon;
    std::optional<QString> clientName;
    std::optional<QString> email;
};

/// The address a contract goes to, prefilled with the client's, above what sending does.
class ContractSendDialog : public ui::Dialog {
    Q_OBJECT
public:
    ContractSendDialog(const ContractSendQuestion &question, QWidget *parent);

    /// The address as typed, trimmed.
    [[nodiscard]] QString email() const;

private:
    ui::TextField *_email;
};

/// Asks; the trimmed address once confirmed (empty when none was typed), none otherwise or
/// when the page went meanwhile.
QCoro::Task<std::optional<QString>> askContractRecipient(
    QWidget *context, ContractSendQuestion question);

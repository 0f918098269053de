#pragma once

#include "ui/dialog.h"

#include <QString>

#include <optional>

namespace ui {
class Button;
class TextArea;
class TextField;
} // namespace ui

/// A payment reminder for one instalment: the address it goes to and a message. Send waits for
/// a valid address.
class InvoiceReminderDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// `summary`: the instalment's number, amount and due date as the card shows them.
    InvoiceReminderDialog(
        const QString &clientName, const QString &email, const QString &summary, QWidget *parent);

    /// The trimmed address.
    [[nodiscard]] QString email() const;
    /// The trimmed message, when one was written.
    [[nodiscard]] std::optional<QString> message() const;

private:
    void refreshSend();

    ui::TextField *_email = nullptr;
    ui::TextArea *_message = nullptr;
    ui::Button *_send = nullptr;
};

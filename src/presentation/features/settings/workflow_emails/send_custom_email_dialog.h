#pragma once

#include "data/models/messaging/template_requests.h"

#include "ui/dialog.h"

#include <optional>

class AppFormField;
class AppLocalizations;

namespace ui {
class TextArea;
}

/// "Send email": whom a custom template goes to, and an optional name and message. "Send"
/// answers once the address is one; the name and the message go only when not blank, and all
/// three trimmed.
class SendCustomEmailDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit SendCustomEmailDialog(QWidget *parent);

    /// The recipient, once "Send" accepted the form.
    [[nodiscard]] std::optional<CustomEmailRecipient> recipient() const { return _recipient; }

    /// The error of an address as typed: a blank or a malformed one.
    [[nodiscard]] static QString addressError(const AppLocalizations &l10n, const QString &text);

private:
    void send();

    AppFormField *_email;
    AppFormField *_name;
    ui::TextArea *_message;
    std::optional<CustomEmailRecipient> _recipient;
};

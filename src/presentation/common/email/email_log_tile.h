#pragma once

#include "data/models/administration/email_log.h"
#include "presentation/common/audit/log_entry_box.h"

#include <QTimeZone>

#include <functional>
#include <optional>

/// The number of attachments the entry's metadata lists; 0 unless "attachments" is a list.
[[nodiscard]] int emailAttachmentCount(const EmailLog &log);
/// Who sent a custom e-mail, as its metadata says.
[[nodiscard]] std::optional<QString> emailSenderName(const EmailLog &log);
/// A resendable e-mail that failed, or one the user wrote, can be sent again.
[[nodiscard]] bool emailCanBeResent(const EmailLog &log);
/// A failed e-mail with a reason opens its error; every other one its content.
[[nodiscard]] bool emailOpensErrorDetails(const EmailLog &log);

class AppLocalizations;

/// One logged e-mail: its status, type, attachments, subject, recipient and time, who sent it,
/// why it failed, and a resend button where resending makes sense.
class EmailLogTile : public LogEntryBox {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const EmailLog &)> open;
        std::function<void(const EmailLog &)> resend;
    };

    /// The moment sent is shown in `zone`.
    EmailLogTile(EmailLog log, Actions actions, QTimeZone zone, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *firstLine(const AppLocalizations &l10n);
    QWidget *secondLine();

    EmailLog _log;
    Actions _actions;
    QTimeZone _zone;
};

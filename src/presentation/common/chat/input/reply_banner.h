#pragma once

#include "data/models/messaging/conversation.h"
#include "l10n/app_localizations.h"

#include <QWidget>

#include <functional>

namespace replypreview {

/// Who wrote `message`: the sender user's name, else the client's, else the company's; empty.
[[nodiscard]] QString senderName(const Message &message);
/// One line for a message being answered: a picture, a voice note or a file by its kind (a file
/// by its name), anything else by its content.
[[nodiscard]] QString text(const Message &message, const AppLocalizations &l10n);

} // namespace replypreview

/// The strip above the composer while the user answers a message: who wrote it, one line of it
/// and a close button.
class ReplyBanner : public QWidget {
    Q_OBJECT
public:
    ReplyBanner(const Message &message, const AppLocalizations &l10n,
        std::function<void()> onCancel, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#pragma once

#include "data/models/messaging/conversation.h"

#include <QTimeZone>
#include <QWidget>

#include <functional>

class AppLocalizations;

/// One conversation in a list: its avatar, its title with the project's code and the live chat
/// or deleted-project chips, the time of its last message, the project's stage and client or the
/// visitor's details, the last message and the unread count. Every text is shown as typed.
class ConversationTile : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool showRoleBadge = false;
        bool isSelected = false;
        /// Runs on a click; none leaves the click to the tile's owner through `opened`.
        std::function<void()> onTap;
        /// The zone of the last message's time: the user's.
        QTimeZone timeZone = QTimeZone::systemTimeZone();
    };

    ConversationTile(const Conversation &conversation, const AppLocalizations &l10n,
        Options options, QWidget *parent = nullptr);

signals:
    void opened();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildTitleLine(
        const Conversation &conversation, const AppLocalizations &l10n, const QString &title);
    QWidget *buildProjectLine(const ConversationProject &project, const AppLocalizations &l10n);
    QWidget *buildVisitorLine(const Conversation &conversation);
    QWidget *buildPreviewLine(const Conversation &conversation, const AppLocalizations &l10n);

    Options _options;
};

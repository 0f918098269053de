#pragma once

#include "data/models/messaging/conversation.h"
#include "l10n/app_localizations.h"

#include <QColor>
#include <QTimeZone>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppClock;
class BubbleGestures;
class QVBoxLayout;

/// One chat message as a row: its side by who sent it, the sender's avatar and name at the start
/// of a run, the bubble in the colour of its state, the content by kind (text with its mentions
/// in bold, picture, file, voice note), the quote of the message answered, the time and delivery
/// of the user's own messages, the retry line of a failed one, Reply by a sideways drag, Reply
/// and Copy on a right click, Copy on a long press, and a picture opened full size on a click.
/// It keeps no data; the caller tells whose message it is and where a run begins.
class MessageBubble : public QWidget {
    Q_OBJECT
public:
    struct Args {
        std::optional<Message> message;
        bool isMe = false;
        QString senderName;
        QString senderAvatarUrl;
        bool isFirstOfRun = true;
        bool showSenderName = false;
        std::optional<QColor> senderNameColor;
        QWidget *badge = nullptr;
        QList<QWidget *> footer;
        std::function<void()> onRetry;
        /// Its presence offers Reply in the message menu and by a sideways drag.
        std::function<void()> onReply;
        QWidget *customContent = nullptr;
        QWidget *customAvatar = nullptr;
        std::optional<QColor> bubbleColor;
        std::optional<QColor> borderColor;
        /// Now, for the time line; the application clock's when unset.
        QDateTime now;
        /// The zone of the time line: the user's.
        QTimeZone timeZone = QTimeZone::systemTimeZone();
        /// Times the long press; the system's when null.
        std::shared_ptr<const AppClock> clock;
    };

    MessageBubble(Args args, const AppLocalizations &l10n, QWidget *parent = nullptr);

    /// The bubble itself (none for a system line).
    [[nodiscard]] QWidget *bubble() const { return _bubble; }
    [[nodiscard]] const Args &args() const { return _args; }
    /// Copy is offered for a text message with text.
    [[nodiscard]] bool canCopy() const;
    /// Opens the message menu at `globalPosition`; a right click does this.
    void showMenu(const QPoint &globalPosition);
    void copyMessage();
    /// Covers the window with the picture at `address`, black around it; back, Escape or a
    /// vertical swipe while it is not zoomed in closes it.
    void showFullImage(const QString &address);
    /// The row's drag and long press; none when it offers neither Reply nor Copy.
    [[nodiscard]] BubbleGestures *gestures() const { return _gestures; }

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSystemLine();
    void buildRow();
    QWidget *buildContent();
    QWidget *buildQuote(const RepliedMessage &quoted);
    QWidget *buildTimeLine();
    /// Moves the whole row sideways, positive to the right.
    void shiftRow(int pixels);

    Args _args;
    const AppLocalizations _l10n;
    QWidget *_bubble = nullptr;
    QWidget *_retry = nullptr;
    QVBoxLayout *_outer = nullptr;
    BubbleGestures *_gestures = nullptr;
};

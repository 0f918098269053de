#pragma once

#include "data/models/messaging/support_chat.h"
#include "l10n/app_localizations.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class QPropertyAnimation;
class QVBoxLayout;

/// What the chat shows of one message: the message, and whether its action is being carried out.
struct SupportChatEntry {
    SupportChatMessage message;
    bool busy = false;
    /// A pending action's card follows the clock: its bubble is made anew on every change.
    bool followsClock = false;

    bool operator==(const SupportChatEntry &) const = default;
};

/// The entries of `messages`, busy where their pending action's id is in `busyActionIds`.
QList<SupportChatEntry> supportChatEntries(
    const QList<SupportChatMessage> &messages, const QSet<QString> &busyActionIds);

/// A chat's messages, oldest at the top, following the newest while the user is at the bottom.
/// The newest screenful of bubbles is made at once and the older ones in later turns of the
/// event loop, so a long conversation is painted as soon as its end is made; bubbles made above
/// the view while the user has scrolled up leave what they read where it is. A change remakes
/// only the bubbles whose entry changed.
class SupportChatMessageList : public QScrollArea {
    Q_OBJECT
public:
    using MakeBubble = std::function<QWidget *(const SupportChatMessage &)>;

    explicit SupportChatMessageList(QWidget *parent = nullptr);

    /// Shows `entries` in order, and the typing bubble after them while `typing`. `makeBubble`
    /// makes the bubble of a message shown for the first time or changed.
    void setEntries(const QList<SupportChatEntry> &entries, MakeBubble makeBubble, bool typing,
        const AppLocalizations &l10n);
    /// Drops every bubble; the next `setEntries` makes them anew (their colours are made in).
    void clear();

    /// Shows the newest message; unless `force`, only while the list follows the bottom already.
    /// `animated` glides there (220 ms, easing out) instead of jumping.
    void scrollToBottom(bool force, bool animated = false);
    /// Whether the view is at (or near) the newest message and stays there as messages come.
    [[nodiscard]] bool followsBottom() const { return _followsBottom; }

private:
    struct ShownEntry {
        SupportChatEntry entry;
        QPointer<QWidget> widget;
    };

    void onScroll();
    void onRangeChanged();
    void makeOlderLater();
    void makeOlder();
    void drop(QWidget *widget);

    QWidget *_list;
    QVBoxLayout *_listLayout;
    QList<SupportChatEntry> _entries;
    MakeBubble _makeBubble;
    // The bubbles made, by message id. They cover the entries from `_oldest` to the newest.
    QHash<QString, ShownEntry> _shown;
    qsizetype _oldest = 0;
    std::optional<QString> _oldestId;
    QPointer<QWidget> _typing;
    // The glide to the end; while it runs the list still follows the bottom.
    QPropertyAnimation *_glide;
    bool _followsBottom = true;
    bool _makingOlder = false;
    // Scrolled up while older bubbles go above the view: its distance from the bottom of the
    // list, which stays until everything is made.
    std::optional<int> _keptFromBottom;
    bool _keepingView = false;
};

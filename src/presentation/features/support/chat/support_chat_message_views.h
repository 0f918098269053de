#pragma once

#include "l10n/app_localizations.h"

#include <QColor>
#include <QSet>
#include <QString>
#include <QWidget>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

class AppClock;
class QVariantAnimation;
struct SupportChatMessage;

namespace supportchat {

/// What a message's bubble does when the user acts on what it shows.
struct BubbleActions {
    /// Confirms (true) or cancels (false) the action of the given id.
    std::function<void(const QString &actionId, bool confirm)> onPendingAction;
    std::function<void(const QString &ticketId)> onOpenTicket;
    /// A route or address of a chip, card or tool call, through the chat's one link rule.
    std::function<void(const QString &route)> openRoute;
    /// A tapped Markdown link's target.
    std::function<void(const QString &target)> openMarkdownLink;
    /// An image's address, opened outside the application.
    std::function<void(const QString &url)> openImage;
};

/// One message: a system message as a centred line; the user's as plain text on the right; any
/// other as Markdown on the left (raw HTML shown as text), with its images, chips and cards
/// under it. `clock` judges a pending action's expiry.
QWidget *messageBubble(const AppLocalizations &l10n, const SupportChatMessage &message,
    const QSet<QString> &busyActionIds, const AppClock &clock, const BubbleActions &actions);

/// The images of a message: those whose `url` is a text, each within 220 by 160.
QWidget *messageImages(const QList<nlohmann::ordered_json> &attachments,
    std::function<void(const QString &url)> onOpen);

/// A 56-unit thumbnail of an image waiting to be sent, with its remove badge.
QWidget *pendingImageThumb(const std::optional<QString> &imageUrl, std::function<void()> onRemove);

/// The opacity of dot `index` (0 to 2) of the typing bubble at phase `t` of its cycle: each dot
/// runs 0.2 of a cycle ahead of the one before it.
qreal typingDotOpacity(qreal t, int index);
/// The opacity of dot `index` of the thinking dots at `t`: each runs 0.2 of a cycle behind.
qreal thinkingDotOpacity(qreal t, int index);

} // namespace supportchat

/// The line of a system message, centred in a pill across the list.
class SystemMessageLine : public QWidget {
    Q_OBJECT
public:
    explicit SystemMessageLine(const QString &text, QWidget *parent = nullptr);
};

/// Three dots that pulse in turn, `opacityOf(t, index)` for each.
class PulsingDots : public QWidget {
    Q_OBJECT
public:
    PulsingDots(
        QColor color, int periodMs, qreal (*opacityOf)(qreal, int), QWidget *parent = nullptr);

    [[nodiscard]] QVariantAnimation *animation() const { return _animation; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _color;
    qreal (*_opacityOf)(qreal, int);
    QVariantAnimation *_animation;
};

/// The assistant's avatar and a bubble of three dots while its answer is awaited.
class TypingBubble : public QWidget {
    Q_OBJECT
public:
    explicit TypingBubble(const AppLocalizations &l10n, QWidget *parent = nullptr);
};

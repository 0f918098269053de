#pragma once

#include "core/theme/fixed_colors.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "data/models/identity/user.h"
#include "data/models/projects/kanban_field_style.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;
class QPainter;

// The small painted parts of a project card: chips, badges, avatars, the reorder handle and the
// drawing thumbnail.

inline constexpr quint32 kKanbanGreen = fixedcolors::kForest;
inline constexpr quint32 kKanbanAmber = fixedcolors::kAmber500;
inline constexpr quint32 kKanbanDarkAmber = fixedcolors::kUmber;
inline constexpr quint32 kKanbanRed = fixedcolors::kBrick;

/// An icon and a text on one line, on an optional tinted pill.
struct KanbanChip {
    QString icon; // empty: text only
    qreal iconSize = 12;
    QColor iconColor;
    qreal gap = 2;
    QString text;
    QFont font;
    QColor textColor;
    bool strikeOut = false;
    std::optional<QColor> background;
    std::optional<QColor> border;
    qreal radius = 4;
    qreal padX = 0;
    qreal padY = 0;
};

QSizeF kanbanChipSize(const KanbanChip &chip);
/// The chip's height alone, without measuring its text's width.
qreal kanbanChipHeight(const KanbanChip &chip);
/// Paints the chip in `box`, eliding its text when the box is narrower than the chip.
void paintKanbanChip(QPainter &painter, const QRectF &box, const KanbanChip &chip);

/// The text of a field at `size` and `weight`, then through the field's style.
struct KanbanStyledText {
    QFont font;
    QColor color;
};
KanbanStyledText kanbanStyledText(
    qreal size, int weight, const QColor &color, const std::optional<KanbanFieldStyle> &style);
/// The style's size factor: 1 without a style.
qreal kanbanSizeFactor(const std::optional<KanbanFieldStyle> &style);

KanbanChip kanbanIconCount(const QString &icon, qint64 count, const std::optional<QColor> &color,
    const std::optional<KanbanFieldStyle> &style);
KanbanChip kanbanChecklistBadge(
    qint64 percent, bool compact, const std::optional<KanbanFieldStyle> &style);
KanbanChip kanbanDaysInStageChip(qint64 days, bool compact,
    const std::optional<KanbanFieldStyle> &style, const AppLocalizations &l10n);
KanbanChip kanbanEditingIndicator(const QString &name, bool compact);
KanbanChip kanbanStatusChip(
    ScheduledActivityStatus status, bool compact, const AppLocalizations &l10n);
QColor kanbanActivityStatusColor(ScheduledActivityStatus status);

/// Initials of a name: "?" for a blank one, else the first letters of the first and last words.
QString kanbanInitials(const QString &name);
/// The assigned user, then the participants, each user once.
QList<User> kanbanAvatarUsers(const std::optional<User> &assigned, const QList<User> &participants);
/// A user's picture by its address, when it is at hand.
using KanbanAvatarLookup = std::function<std::optional<QImage>(const QString &url)>;
QSizeF kanbanAvatarStackSize(int users, bool compact);
void paintKanbanAvatarStack(QPainter &painter, const QPointF &topLeft, const QList<User> &users,
    bool compact, const KanbanAvatarLookup &pictures);

/// The round reorder handle, centred on `center`.
qreal kanbanReorderHandleSize(bool compact);
void paintKanbanReorderHandle(QPainter &painter, const QPointF &center, bool compact);

/// What the thumbnail shows of its picture.
struct KanbanThumbnailView {
    enum class Status { Loading, Loaded, Failed };
    Status status = Status::Loading;
    QImage image;
    bool showRetry = false;
    /// While loading: the share of the picture received when its size is known.
    std::optional<qreal> fraction;
    /// While loading without a known size: where the endless turn stands, 0 to 1.
    qreal turn = 0;
};
/// The ring of a thumbnail on its way, centred in `box`: clockwise from the top, the share
/// received when the size is known, else a three-quarter arc at the view's turn.
QRectF kanbanLoadingRingRect(const QRectF &box);
void paintKanbanLoadingRing(QPainter &painter, const QRectF &box, const KanbanThumbnailView &view);
/// Paints the thumbnail in `box`; answers the "Check again" pill's box, empty when none shows.
QRectF paintKanbanThumbnail(QPainter &painter, const QRectF &box, const KanbanThumbnailView &view,
    bool compact, const AppLocalizations &l10n);

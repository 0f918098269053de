#pragma once

#include "presentation/common/projects/kanban_card/kanban_card_preferences.h"

#include "presentation/common/widgets/status/state_mark.h"

#include "data/models/projects/project.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

// Which fields a project card shows, in which order and with which texts: decided from the
// project, the user's field placement and the company's rules before anything is drawn.

/// The deadline as the footer shows it.
struct KanbanDeadlineLabel {
    QString text;
    QColor color; // invalid: the secondary text colour
    bool operator==(const KanbanDeadlineLabel &) const = default;
};

/// How the value chip reads.
enum class KanbanValueKind { Quoted, Masked, Estimate };

struct KanbanValueChip {
    QString text;
    KanbanValueKind kind = KanbanValueKind::Quoted;
    bool operator==(const KanbanValueChip &) const = default;
};

/// The fields of one card, in drawing order.
struct KanbanCardLayout {
    std::optional<QString> thumbnailUrl;
    QStringList headerKeys;
    bool showActivities = false;
    /// The marks of the project's manufacturer order, under the activities.
    QList<StateMark> fulfillmentMarks;
    QStringList footerLeft;
    QStringList footerRight;
    std::optional<KanbanDeadlineLabel> deadline;
    std::optional<KanbanValueChip> value;
    bool showEditing = false;
    bool showPickup = false;
    bool showPriorityBar = false;
};

/// The title: the project's localized title, and for a phase card " · " and the phase's name.
QString kanbanCardTitle(const Project &project, const AppLocalizations &l10n);
/// The latest drawing's thumbnail, else the drawing, else the first of the drawings.
std::optional<QString> kanbanCardThumbnailUrl(const Project &project);
/// The site address, else the client's address, city and state.
std::optional<QString> kanbanCardLocation(const Project &project);
/// The phase's total for a phase card, else the total value, else the estimate.
std::optional<double> kanbanCardValue(const Project &project);
std::optional<KanbanDeadlineLabel> kanbanDeadlineLabel(
    const Project &project, const DateTime &now, const AppLocalizations &l10n);

/// A field's visibility by the user's first preference for it, else the default.
bool kanbanFieldVisible(
    const QList<KanbanCardFieldPref> &fields, const QString &key, bool fallback);
/// A zone's keys by the preferences' order, hidden ones included; the defaults when no
/// preference names the zone.
QStringList kanbanOrderedZone(
    const QList<KanbanCardFieldPref> &fields, const QString &zone, const QStringList &defaults);

KanbanCardLayout layoutKanbanCard(const Project &project, const KanbanCardPreferences &prefs,
    const KanbanCardOptions &options, const DateTime &now, const AppLocalizations &l10n);

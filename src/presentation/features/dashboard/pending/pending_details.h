#pragma once

#include "data/models/projects/project_pending_warning.h"

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QString>

class AppLocalizations;

/// One row of a pending project's details: an icon, a bold first line and an optional text
/// below it; `warning` rows carry the warning colour.
struct PendingDetailRow {
    QString icon;
    QString first;
    QString further;
    bool warning = false;

    bool operator==(const PendingDetailRow &) const = default;
};

/// The rows that have something to say, in order: where the job is and whom to ask there, how
/// to reach the client, the project's dates, and the open requirements. Dates read in the
/// language of `l10n`, the stage change relative to `now`.
QList<PendingDetailRow> pendingDetailRows(
    const ProjectPendingWarning &record, const AppLocalizations &l10n, const QDateTime &now);

/// The hover card of a pending project: its rows in white on a dark panel, 280 wide, or only
/// the project's name when no row has content.
class PendingDetailsCard : public QFrame {
    Q_OBJECT
public:
    /// The rounding of the card's corners.
    static constexpr int kRadius = 8;

    PendingDetailsCard(const ProjectPendingWarning &record, const AppLocalizations &l10n,
        const QDateTime &now, QWidget *parent = nullptr);
};

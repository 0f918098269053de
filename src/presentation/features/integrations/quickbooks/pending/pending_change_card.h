#pragma once

#include "data/models/accounting/quickbooks_pending_change.h"

#include "ui/card.h"

class AppLocalizations;

namespace ui {
class Button;
}

/// One change waiting on the QuickBooks side: the kind of record and what happened to it, when,
/// the backend's summary, and the Reject and Approve actions, which stay off while the page is
/// busy with another.
class PendingChangeCard : public ui::Card {
    Q_OBJECT
public:
    /// `timeZone` is the zone the company's dates are shown in.
    PendingChangeCard(const AppLocalizations &l10n, const QuickBooksPendingChange &change,
        const QString &timeZone, bool busy, QWidget *parent = nullptr);

    void setBusy(bool busy);

    /// The moment in the zone, as the language writes a date with its month's name and a time
    /// on the user's clock.
    static QString stampText(
        const AppLocalizations &l10n, const DateTime &moment, const QString &timeZone);

signals:
    void approveRequested();
    void rejectRequested();

private:
    ui::Button *_reject;
    ui::Button *_approve;
};

#pragma once

#include "data/models/accounting/quickbooks_pending_change.h"

#include "l10n/app_localizations.h"

#include <QList>
#include <QScrollArea>
#include <QString>

class NearViewRows;

/// The changes' cards, one under the other in a scrolling list, in the order given. Only the
/// cards near the view are built, so a list of a thousand shows at once; a card built later
/// takes the busy state the list has then.
class PendingChangesList : public QScrollArea {
    Q_OBJECT
public:
    /// `timeZone` is the zone the company's dates are shown in.
    PendingChangesList(const AppLocalizations &l10n, QList<QuickBooksPendingChange> changes,
        QString timeZone, bool busy, QWidget *parent = nullptr);

    /// Turns every card's actions off while busy, and on again after.
    void setBusy(bool busy);

signals:
    void approveRequested(const QString &changeId);
    void rejectRequested(const QString &changeId);

private:
    QWidget *buildCard(int index);

    AppLocalizations _l10n;
    QList<QuickBooksPendingChange> _changes;
    QString _timeZone;
    bool _busy;
    NearViewRows *_rows;
};

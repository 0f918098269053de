#pragma once

#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "l10n/app_localizations.h"

#include <QScrollArea>

class NearViewRows;

/// The records of one browse page, one card each in the order received, 4 apart; only the
/// cards near the view are built.
class BrowseDataList : public QScrollArea {
    Q_OBJECT
public:
    /// `rows` is the page's list of records; `entity` picks their card.
    BrowseDataList(const AppLocalizations &l10n, QString entity, BrowseRow rows,
        browsevalues::Formats formats, QWidget *parent = nullptr);

signals:
    /// The record at `index` was pressed.
    void opened(int index);
    void actionRequested(BrowseCardAction action, int index);

private:
    QWidget *buildCard(int index);

    AppLocalizations _l10n;
    QString _entity;
    BrowseRow _rows;
    browsevalues::Formats _formats;
    NearViewRows *_cards;
};

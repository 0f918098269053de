#pragma once

#include "presentation/features/integrations/quickbooks/browse/cards/browse_card_look.h"

#include "ui/card.h"

class AppLocalizations;

/// The colour a tone stands for on the theme in force, readable on its surfaces.
QColor browseToneColor(BrowseTone tone);

/// One QuickBooks record of the browse list as its look says; a press on the card opens the
/// record, its buttons ask for their actions.
class BrowseRecordCard : public ui::Card {
    Q_OBJECT
public:
    BrowseRecordCard(
        const BrowseCardLook &look, const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    void actionRequested(BrowseCardAction action);
};

/// A record of a kind without a card of its own: its text form in at most three lines; it opens
/// nothing.
class BrowseGenericCard : public ui::Card {
    Q_OBJECT
public:
    explicit BrowseGenericCard(const BrowseRow &row, QWidget *parent = nullptr);
};

#pragma once

#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mapping_lines.h"

#include "ui/card.h"

class AppLocalizations;

/// One mapping of the mappings page: the local record's mark, its name, its detail line and the
/// QuickBooks id, with a button that asks for its removal.
class QuickBooksMappingCard : public ui::Card {
    Q_OBJECT
public:
    enum class Kind { customer, product };

    QuickBooksMappingCard(Kind kind, const QuickBooksMappingLines &lines,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    void removeRequested();
};

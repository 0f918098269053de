#pragma once

#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mapping_card.h"

#include <QList>
#include <QScrollArea>

#include <functional>

/// One tab of the mappings page: its mappings as cards in a column, or the view that says there
/// are none and how they come.
class QuickBooksMappingsTab : public QScrollArea {
    Q_OBJECT
public:
    struct Args {
        QString name;
        QuickBooksMappingCard::Kind kind = QuickBooksMappingCard::Kind::customer;
        QString emptyIcon;
        QString emptyTitle;
        QList<QuickBooksMappingLines> mappings;
        /// Asked with the id of the mapping to remove.
        std::function<void(const QString &id)> onRemove;
    };

    QuickBooksMappingsTab(Args args, const AppLocalizations &l10n, QWidget *parent = nullptr);
};

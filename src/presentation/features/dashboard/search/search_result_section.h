#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/clients/global_search_result.h"
#include "l10n/app_localizations.h"

#include <QWidget>

#include <optional>

/// One kind of results: its heading with the number of hits, the live ones in a panel, and the
/// deleted ones behind a folded row at its end.
class SearchResultSection : public QWidget {
    Q_OBJECT
public:
    /// `country` is the company's, which reads the phones.
    SearchResultSection(const GlobalSearchSection &section, bool moneyShown,
        const CurrencyFormatContext &money, const std::optional<QString> &country,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    void itemActivated(const GlobalSearchItem &item);
};

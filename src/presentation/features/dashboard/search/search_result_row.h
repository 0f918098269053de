#pragma once

#include "core/utils/numbers/currency_formatter.h"
#include "data/models/clients/global_search_result.h"
#include "l10n/app_localizations.h"

#include <QWidget>

#include <optional>

/// One result of the search: its title, subtitle, address, contact, money and date, its tag and
/// payment state. A click opens it; a deleted one is struck through and leads to the trash.
class SearchResultRow : public QWidget {
    Q_OBJECT
public:
    /// `country` is the company's, which reads the phones.
    SearchResultRow(const GlobalSearchItem &item, bool moneyShown,
        const CurrencyFormatContext &money, const std::optional<QString> &country,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

    [[nodiscard]] const GlobalSearchItem &item() const { return _item; }

signals:
    void activated(const GlobalSearchItem &item);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QWidget *buildDetails(
        bool moneyShown, const CurrencyFormatContext &money, const std::optional<QString> &country);
    QWidget *buildTags();

    GlobalSearchItem _item;
    AppLocalizations _l10n;
};

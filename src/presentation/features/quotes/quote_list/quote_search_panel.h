#pragma once

#include "presentation/features/quotes/quote_list/quotes_filter.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

class AppLocalizations;
class DateRangeField;
class ListPageHeader;
class SearchFilterPanel;
namespace ui {
class Chip;
class TextField;
} // namespace ui

/// The quotes list's search with its chips (status, orders, expiry, sort and direction, "Clear
/// all"), the creation date range and the amount range, in the search that the list's header
/// opens and closes. The list owns the filter: the panel shows the one it is given and asks for
/// the next with `filterRequested`. Its text fields only feed the filter and are never filled
/// from it.
class QuoteSearchPanel : public QWidget {
    Q_OBJECT
public:
    /// `today` is the user's, where the date range's pickers start.
    QuoteSearchPanel(const AppLocalizations &l10n, ListPageHeader &header,
        std::function<QDate()> today, QWidget *parent = nullptr);

    /// Shows the filter on the chips and the date range.
    void setFilter(const QuotesFilter &filter);
    /// Empties the search and both amount fields without asking for a change.
    void clearInputs();

    /// The filter after a search text: an empty text clears the search; the text goes as typed.
    [[nodiscard]] static QuotesFilter withSearch(QuotesFilter filter, const QString &text);
    /// The filter after the amount fields' texts: a number sets its bound, anything else clears it.
    [[nodiscard]] static QuotesFilter withAmounts(
        QuotesFilter filter, const QString &minimum, const QString &maximum);
    /// The filter after a tap on a status chip (none for "All"): the current status clears.
    [[nodiscard]] static QuotesFilter withStatusTapped(
        QuotesFilter filter, const std::optional<QString> &status);

signals:
    void filterRequested(const QuotesFilter &filter);

private:
    struct StatusChip {
        std::optional<QString> status;
        ui::Chip *chip;
    };
    struct SortChip {
        QuotesSortBy sortBy;
        ui::Chip *chip;
    };

    QList<QWidget *> buildChips(const AppLocalizations &l10n);
    QWidget *buildRanges(const AppLocalizations &l10n, std::function<QDate()> today);
    ui::Chip *addChip(QList<QWidget *> &chips, const QString &label, std::function<void()> onTap);
    void request(QuotesFilter filter);
    void applyAmounts();
    void showDirection();

    QuotesFilter _filter;
    SearchFilterPanel *_panel = nullptr;
    QList<StatusChip> _statusChips;
    QList<SortChip> _sortChips;
    ui::Chip *_orders = nullptr;
    ui::Chip *_expiring = nullptr;
    ui::Chip *_direction = nullptr;
    ui::Chip *_clear = nullptr;
    DateRangeField *_dates = nullptr;
    ui::TextField *_minimum = nullptr;
    ui::TextField *_maximum = nullptr;
};

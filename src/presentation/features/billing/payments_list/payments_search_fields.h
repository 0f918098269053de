#pragma once

#include "presentation/features/billing/payments_list/payments_filter.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppFormField;
class AppLocalizations;
class DateRangeField;
class QHBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// "Oldest first" or "Newest first" for the dates, "A → Z" or "Z → A" for amount and method.
QString paymentSortDirectionLabel(
    PaymentsSortBy sortBy, bool ascending, const AppLocalizations &l10n);
/// Whether anything differs from the list's defaults: a status, a filter or another sort.
bool paymentsFiltersActive(const PaymentsFilter &filter, bool statusChosen);
/// A typed amount bound: none for an empty or unreadable box.
std::optional<double> paymentAmountBound(const QString &text);

/// The status, sort-key and direction chips of the payments search, with "Clear all" while
/// anything differs from the defaults.
class PaymentSearchChips : public QWidget {
    Q_OBJECT
public:
    PaymentSearchChips(state::Scope &scope, std::function<std::optional<QString>()> status,
        QWidget *parent = nullptr);

    void refresh();

signals:
    void statusChosen(const std::optional<QString> &status);
    void clearedAll();

private:
    state::Scope &_scope;
    std::function<std::optional<QString>()> _status;
    QHBoxLayout *_row;
    state::Subscription _watch;
};

/// The date range and the amount bounds of the payments search.
class PaymentFilterFields : public QWidget {
    Q_OBJECT
public:
    explicit PaymentFilterFields(state::Scope &scope, QWidget *parent = nullptr);

    void clear();

private:
    void applyAmounts();

    state::Scope &_scope;
    DateRangeField *_dates;
    AppFormField *_minimum;
    AppFormField *_maximum;
};

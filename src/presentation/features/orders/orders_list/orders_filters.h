#pragma once

#include "l10n/app_localizations.h"
#include "presentation/common/orders/orders_filter.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QWidget>

#include <functional>

class AppFormField;
class DateRangeField;
namespace ui {
class Chip;
}

/// The chips of the orders list: its order status, payment status, QuickBooks status (with
/// QuickBooks connected), the overdue and balance flags, the sort and its direction, and
/// "Clear all" while any of them is away from its default; each group behind its icon. The
/// chips are made once, for the search panel to wrap, and show the filter as it changes.
/// `onClearAll` runs after the filter was cleared, for the fields the screen holds.
class OrderFilterChips : public QObject {
    Q_OBJECT
public:
    OrderFilterChips(state::Scope &scope, const AppLocalizations &l10n,
        std::function<bool()> quickBooksConnected, std::function<void()> onClearAll,
        QObject *parent = nullptr);

    /// The group icons and chips, in their order.
    [[nodiscard]] const QList<QWidget *> &widgets() const { return _widgets; }
    void refresh();

private:
    struct Shown {
        ui::Chip *chip;
        std::function<bool(const OrdersFilter &)> selected;
    };

    ui::Chip *add(const QString &name, const QString &label,
        std::function<bool(const OrdersFilter &)> selected, std::function<void()> tap);
    void addGroupIcon(const QString &icon);
    void clearAll();

    state::Scope &_scope;
    AppLocalizations _l10n;
    std::function<bool()> _quickBooksConnected;
    std::function<void()> _onClearAll;
    QList<QWidget *> _widgets;
    QList<Shown> _shown;
    QList<QWidget *> _quickBooks;
    ui::Chip *_direction = nullptr;
    ui::Chip *_clear = nullptr;
    state::Subscription _watch;
};

/// The further filters: the sale dates and the range of the total.
class OrderFilterFields : public QWidget {
    Q_OBJECT
public:
    explicit OrderFilterFields(state::Scope &scope, QWidget *parent = nullptr);

    /// Empties both amount fields.
    void clearAmounts();
    /// Shows the filter's dates.
    void showDates();

private:
    void applyAmounts();

    state::Scope &_scope;
    AppFormField *_minimum = nullptr;
    AppFormField *_maximum = nullptr;
    DateRangeField *_dates = nullptr;
};

/// The sort chips' label of the direction: "A → Z" / "Z → A" for amounts, balances and
/// clients, oldest or newest first for the dates; behind an arrow.
QString orderSortDirectionLabel(OrdersSortBy sortBy, bool ascending, const AppLocalizations &l10n);
/// Whether the panel counts as filtered: a criterion other than the search and the project, or
/// a sort other than newest created first.
bool ordersAwayFromDefaults(const OrdersFilter &filter);
/// The filter with every chip and field back at its default; the search and project kept.
OrdersFilter ordersChipsCleared(const OrdersFilter &filter);

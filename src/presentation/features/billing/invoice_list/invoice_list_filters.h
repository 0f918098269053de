#pragma once

#include "presentation/common/invoices/invoices_filter.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class AppFormField;
class AppLocalizations;
class DateRangeField;
class QHBoxLayout;
namespace ui {
class Dropdown;
}

/// The sort of the invoices list as chips: the five keys, the direction (named for what it
/// orders), and "Clear all" while anything is away from its default. `onClearAll` runs after
/// the filter was cleared, for what the screen holds itself (the status, the search text).
class InvoiceSortChips : public QWidget {
    Q_OBJECT
public:
    InvoiceSortChips(state::Scope &scope, std::function<bool()> statusChosen,
        std::function<void()> onClearAll, QWidget *parent = nullptr);

    void refresh();

private:
    state::Scope &_scope;
    std::function<bool()> _statusChosen;
    std::function<void()> _onClearAll;
    QHBoxLayout *_row = nullptr;
    state::Subscription _watch;
};

/// The further filters: the salesperson among those of the invoices read, the issue dates and
/// the range of the total.
class InvoiceFilterFields : public QWidget {
    Q_OBJECT
public:
    explicit InvoiceFilterFields(state::Scope &scope, QWidget *parent = nullptr);

    /// The salespeople of the invoices as read, before any filter.
    void offerSalespeople(const QList<Invoice> &invoices);
    /// Empties the dates and both amount fields.
    void clearAmounts();

private:
    void applyAmounts();

    state::Scope &_scope;
    ui::Dropdown *_salesperson = nullptr;
    AppFormField *_minimum = nullptr;
    AppFormField *_maximum = nullptr;
    DateRangeField *_dates = nullptr;
    bool _offering = false;
};

/// The sort chips' label of the direction: "A → Z" / "Z → A" for amounts and clients, oldest
/// or newest first for the dates.
QString invoiceSortDirectionLabel(
    InvoicesSortBy sortBy, bool ascending, const AppLocalizations &l10n);
/// Whether "Clear all" is offered: a filter, a status, or a sort other than newest created first.
bool invoiceListAwayFromDefaults(const InvoicesFilter &filter, bool statusChosen);
/// The salespeople to choose from: each distinct name of the invoices that is not blank, and the
/// chosen one, sorted without regard to case.
QStringList invoiceSalespeople(
    const QList<Invoice> &invoices, const std::optional<QString> &chosen);

#pragma once

#include "data/models/reports/analytics_reports.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include "state/subscription.h"

#include <QSet>
#include <QWidget>

#include <vector>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class QLabel;
class QScrollArea;
class SearchField;
namespace ui {
class Chip;
}

/// Which of the customers a search and the repeat-only switch leave, by their place in the
/// report, in the report's order. The search is trimmed and compared in lower case with the
/// name, the contact name and the e-mail.
QList<qsizetype> shownCustomers(
    const QList<PaidCustomerReport> &customers, const QString &search, bool repeatOnly);

/// A customer who paid more than one invoice.
bool isRepeatCustomer(const PaidCustomerReport &customer);

/// What each customer paid over the period, with their invoices.
class CustomersTab : public QWidget {
    Q_OBJECT
public:
    CustomersTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent = nullptr);

    /// A new report for the same tab keeps the search, the switch and what is unfolded.
    void setReports(const AnalyticsReports &reports);

private:
    void render();
    void toggle(const QString &key);
    [[nodiscard]] QString keyOf(qsizetype index) const;

    state::Scope &_scope;
    QList<PaidCustomerReport> _customers;
    QString _currency;
    QList<RevenueOtherCurrency> _otherCurrencies;
    QString _search;
    bool _repeatOnly = false;
    QSet<QString> _unfolded;
    QWidget *_empty = nullptr;
    QScrollArea *_scroll = nullptr;
    QWidget *_page = nullptr;
    QWidget *_kpis = nullptr;
    SearchField *_searchField = nullptr;
    QLabel *_shownCount = nullptr;
    ui::Chip *_repeatChip = nullptr;
    QWidget *_list = nullptr;
    std::vector<state::Subscription> _watches;
};

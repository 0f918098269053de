#pragma once

#include "data/models/reports/analytics_reports.h"
#include "data/models/reports/sales_tax_report.h"
#include "presentation/features/reports/reports_page/state/report_filters.h"

#include "state/subscription.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class AppLocalizations;
class HolderArea;
class QLocale;

/// "Name · 8.25% · TX": the rate's name (or that it was not identified), its percentage with up
/// to three decimals in the locale's digits and grouping, and its state when known.
QString salesTaxRateTitle(
    const SalesTaxRateRow &rate, const AppLocalizations &l10n, const QLocale &locale);

/// The line under a customer's name: the contact when it is not the name, the orders, the
/// taxable and the non-taxable sales, each amount as `amount` writes it.
QString salesTaxCustomerFacts(const SalesTaxCustomerRow &customer, const AppLocalizations &l10n,
    const std::function<QString(double)> &amount);

/// The sales tax collected over the period; it reads it itself.
class SalesTaxTab : public QWidget {
    Q_OBJECT
public:
    SalesTaxTab(state::Scope &scope, const ReportFilters &filters, QWidget *parent = nullptr);

private:
    void render();
    void reload();

    state::Scope &_scope;
    ReportFilters _filters;
    HolderArea *_area;
    std::vector<state::Subscription> _watches;
};

#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/models/billing/tax_rate.h"
#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class HolderArea;
class TaxRateDialog;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
}

/// The company's sales-tax rates in a table, with adding, editing, switching on and off and
/// deleting them, choosing the company's default (the rate of its pricing settings that a quote
/// for a client no rate names takes), and the offer of the state's base rate above.
class TaxRatesScreen : public QWidget {
    Q_OBJECT
public:
    explicit TaxRatesScreen(state::Scope &scope, QWidget *parent = nullptr);

    void showTaxRateDialog(const std::optional<TaxRate> &rate);

private:
    void follow(const std::optional<QString> &companyId);
    void render();
    QWidget *buildList(const QList<TaxRate> &rates);
    void store(TaxRateDialog *dialog, const std::optional<TaxRate> &rate, TaxRateInput values);
    void toggle(const TaxRate &rate);
    void makeDefault(const TaxRate &rate);
    void confirmDelete(const TaxRate &rate);
    void reload();
    void followQuickBooks();
    void linkToQuickBooks(const TaxRate &rate);
    void confirmUnlink(const TaxRate &rate, const QuickBooksTaxRateMapping &link);
    void confirmImport();

    state::Scope &_scope;
    HolderArea *_body;
    ui::IconButton *_add = nullptr;
    ui::IconButton *_import = nullptr;
    bool _quickBooks = false;
    std::optional<QString> _companyId;
    state::Subscription _company;
    state::Subscription _rates;
    state::Subscription _connection;
    state::Subscription _links;
    state::Subscription _quickBooksRates;
    state::Subscription _pricing;
};

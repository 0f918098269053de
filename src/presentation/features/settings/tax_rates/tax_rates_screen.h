#pragma once

#include "data/models/billing/tax_rate.h"
#include "presentation/features/settings/tax_rates/tax_rate_form_rules.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class IconButton;
}

/// The company's sales-tax rates in a table, with adding, editing, switching on and off and
/// deleting them, and the offer of the state's base rate above.
class TaxRatesScreen : public QWidget {
    Q_OBJECT
public:
    explicit TaxRatesScreen(state::Scope &scope, QWidget *parent = nullptr);

    void showTaxRateDialog(const std::optional<TaxRate> &rate);

private:
    void follow(const std::optional<QString> &companyId);
    void render();
    QWidget *buildList(const QList<TaxRate> &rates);
    void store(const std::optional<TaxRate> &rate, TaxRateInput values);
    void toggle(const TaxRate &rate);
    void confirmDelete(const TaxRate &rate);
    void reload();

    state::Scope &_scope;
    HolderArea *_body;
    ui::IconButton *_add = nullptr;
    std::optional<QString> _companyId;
    state::Subscription _company;
    state::Subscription _rates;
};

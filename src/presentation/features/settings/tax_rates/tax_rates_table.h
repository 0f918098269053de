#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/models/billing/tax_rate.h"

#include <QList>
#include <QWidget>

#include <optional>

class VirtualTable;

/// The company's tax rates as a table in the order the backend gave them: name, sequence,
/// percentage, state, a status chip that switches the rate on or off, the company's default
/// marked beside its name and a button on the others that makes them the default, and edit and
/// delete buttons; with the links of a QuickBooks connection, a column of them too. Only the rows
/// in view are built, so a long list shows at once.
class TaxRatesTable : public QWidget {
    Q_OBJECT
public:
    /// The state column is named as the company's `country` names its states.
    TaxRatesTable(QList<TaxRate> rates,
        std::optional<QList<QuickBooksTaxRateMapping>> quickBooksLinks,
        std::optional<QString> defaultRateId, const std::optional<QString> &country,
        QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void editRequested(const TaxRate &rate);
    void deleteRequested(const TaxRate &rate);
    void toggleRequested(const TaxRate &rate);
    void defaultRequested(const TaxRate &rate);
    void linkRequested(const TaxRate &rate);
    void unlinkRequested(const TaxRate &rate, const QuickBooksTaxRateMapping &link);

private:
    [[nodiscard]] QList<QWidget *> cells(int row);
    [[nodiscard]] QWidget *quickBooksCell(const TaxRate &rate);

    QList<TaxRate> _rates;
    std::optional<QList<QuickBooksTaxRateMapping>> _links;
    std::optional<QString> _defaultRateId;
    VirtualTable *_table;
};

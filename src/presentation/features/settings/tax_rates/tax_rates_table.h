#pragma once

#include "data/models/billing/tax_rate.h"

#include <QList>
#include <QWidget>

class VirtualTable;

/// The company's tax rates as a table in the order the backend gave them: name, sequence,
/// percentage, state, a status chip that switches the rate on or off, and edit and delete
/// buttons. Only the rows in view are built, so a long list shows at once.
class TaxRatesTable : public QWidget {
    Q_OBJECT
public:
    explicit TaxRatesTable(QList<TaxRate> rates, QWidget *parent = nullptr);

    [[nodiscard]] VirtualTable *table() const { return _table; }

signals:
    void editRequested(const TaxRate &rate);
    void deleteRequested(const TaxRate &rate);
    void toggleRequested(const TaxRate &rate);

private:
    [[nodiscard]] QList<QWidget *> cells(int row);

    QList<TaxRate> _rates;
    VirtualTable *_table;
};

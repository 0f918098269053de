#pragma once

#include "presentation/features/catalog/import/catalog_import.h"

#include <QWidget>

#include <functional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One row of a price list under review: its tick, SKU, description, kind and sizes, where it
/// came from, what it changes on the line (when `change` is known), its issues and its price. A
/// click opens the row's form, which changes the row in place; `changed` runs after every
/// change.
class ReviewRow : public QWidget {
    Q_OBJECT
public:
    ReviewRow(ImportRow &row, const ImportIssues &issues, const ImportChange *change,
        std::function<void()> changed, QWidget *parent = nullptr);

    /// Opens the row's form; Save changes the row, ticks it and drops its guessed kind.
    void edit();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ImportRow &_row;
    std::function<void()> _changed;
};

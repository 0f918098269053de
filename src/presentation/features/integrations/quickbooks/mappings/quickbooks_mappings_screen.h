#pragma once

#include "state/subscription.h"

#include <QWidget>

class HolderArea;
struct QuickBooksMappingLists;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The links the backend keeps between the company's clients and QuickBooks customers, and
/// between its materials and QuickBooks products where the company has the product
/// integration, one tab each; a link can be removed, QuickBooks keeping its record.
class QuickBooksMappingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksMappingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *buildTabs(const QuickBooksMappingLists &lists);
    void reload();
    void confirmRemoval(bool product, const QString &mappingId);
    void remove(bool product, const QString &mappingId);

    state::Scope &_scope;
    // Fixed for the page's life, as the company's integrations were when it opened.
    const bool _showProducts;
    HolderArea *_body;
    int _tab = 0;
    state::Subscription _customers;
    state::Subscription _products;
};

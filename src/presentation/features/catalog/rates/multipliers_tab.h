#pragma once

#include "data/models/catalog/catalog.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>
#include <vector>

class HolderArea;
class FloatingPageButton;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The catalog page's second tab: the rule of which multiplier applies, then the company's
/// multipliers, the company default first, each with what it makes of a list price of 100.
class MultipliersTab : public QWidget {
    Q_OBJECT
public:
    explicit MultipliersTab(state::Scope &scope, QWidget *parent = nullptr);

    /// Opens the form for `multiplier`, or for a new one.
    void openMultiplier(std::optional<CompanyMultiplier> multiplier);
    void deleteMultiplier(const CompanyMultiplier &multiplier);

private:
    void render();
    QWidget *buildList(const QList<CompanyMultiplier> &multipliers);
    QWidget *buildCard(const CompanyMultiplier &multiplier);
    [[nodiscard]] bool mayManage() const;

    state::Scope &_scope;
    HolderArea *_body;
    FloatingPageButton *_newMultiplier = nullptr;
    std::vector<state::Subscription> _subscriptions;
};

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

/// The catalog page's third tab: the installation and labour prices every catalog quote adds,
/// in the backend's order.
class LaborRatesTab : public QWidget {
    Q_OBJECT
public:
    explicit LaborRatesTab(state::Scope &scope, QWidget *parent = nullptr);

    /// Opens the form for `rate`, or for a new one.
    void openRate(std::optional<LaborRate> rate);
    void deleteRate(const LaborRate &rate);

private:
    void render();
    QWidget *buildList(const QList<LaborRate> &rates);
    QWidget *buildRow(const LaborRate &rate);
    [[nodiscard]] bool mayManage() const;

    state::Scope &_scope;
    HolderArea *_body;
    FloatingPageButton *_newRate = nullptr;
    std::vector<state::Subscription> _subscriptions;
};

#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's facilities as cards with their actions, the way to a new one and the report
/// across them.
class FacilitiesScreen : public QWidget {
    Q_OBJECT
public:
    explicit FacilitiesScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};

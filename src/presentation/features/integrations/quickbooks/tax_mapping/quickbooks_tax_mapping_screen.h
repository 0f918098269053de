#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The QuickBooks tax code each line-item tax category is exported with, and the import of
/// QuickBooks' tax codes.
class QuickBooksTaxMappingScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksTaxMappingScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};

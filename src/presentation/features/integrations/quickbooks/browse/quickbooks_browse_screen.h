#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's QuickBooks records as the backend reads them, one kind a tab, a page of 25 at a
/// time, with search and a status filter; each row opens its details and links to or imports the
/// shop's own record.
class QuickBooksBrowseScreen : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksBrowseScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};

#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include "ui/buttons/icon_button.h"

#include <optional>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens a billing document in QuickBooks; in red, and only explaining, when QuickBooks holds no
/// such document. The caller adds none without a reconciliation row.
class QbOpenButton : public ui::IconButton {
    Q_OBJECT
public:
    QbOpenButton(state::Scope &scope, QbReconciliationRow row, QWidget *parent = nullptr);

    /// Whether a click opens the document (else it explains why it cannot).
    [[nodiscard]] bool opens() const { return _path.has_value(); }

private:
    void onClicked();

    state::Scope &_scope;
    std::optional<QString> _path;
};

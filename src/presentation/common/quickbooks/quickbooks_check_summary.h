#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class Button;
}

/// One line of a project's check against QuickBooks: the counts, the time of the check and the
/// button that checks again. Takes no room before a check or without QuickBooks.
class QbCheckSummary : public QWidget {
    Q_OBJECT
public:
    QbCheckSummary(const std::optional<QbReconciliation> &reconciliation,
        std::function<void()> check, bool checking, QWidget *parent = nullptr);

private:
    std::function<void()> _check;
};

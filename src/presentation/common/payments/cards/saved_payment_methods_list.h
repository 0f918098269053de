#pragma once

#include "data/models/accounting/qb_payment_token.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The cards and bank accounts a client saved, to pick one to charge. It only selects: the
/// owner keeps the picked method and charges it. A method that cannot be used (expired, or a
/// bank account not verified yet) shows why and cannot be picked.
class SavedPaymentMethodsList : public QWidget {
    Q_OBJECT
public:
    using Picked = std::function<void(const QbPaymentToken &)>;

    SavedPaymentMethodsList(
        state::Scope &scope, QString clientId, Picked picked, QWidget *parent = nullptr);

    /// Marks `method` as the picked one (the owner's choice, shown again).
    void setSelected(const std::optional<QbPaymentToken> &method);

private:
    void render();
    QWidget *methodRow(const QbPaymentToken &method, bool first);

    state::Scope &_scope;
    QString _clientId;
    Picked _picked;
    std::optional<QString> _selectedId;
    QVBoxLayout *_body;
    state::Subscription _methods;
};

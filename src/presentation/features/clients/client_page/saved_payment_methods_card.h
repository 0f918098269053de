#pragma once

#include "data/models/accounting/qb_payment_token.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The label of a card gateway's tag: the four known ones by their names, any other key as it is.
[[nodiscard]] QString paymentGatewayTag(const QString &gateway);

/// The cards and bank accounts kept on file for a client: which is the default, making another
/// one the default, removing one, and adding a card.
class SavedPaymentMethodsCard : public QWidget {
    Q_OBJECT
public:
    SavedPaymentMethodsCard(state::Scope &scope, QString clientId, QWidget *parent = nullptr);

    /// Whether the signed-in user may see and change saved payment methods at all.
    [[nodiscard]] static bool isAllowed(state::Scope &scope);

private:
    void render();
    QWidget *methodRow(const QbPaymentToken &method);
    void openMenu(const QbPaymentToken &method, QWidget *anchor);
    void addCard();
    void makeDefault(const QString &id);
    void remove(const QbPaymentToken &method);

    state::Scope &_scope;
    QString _clientId;
    QVBoxLayout *_body = nullptr;
    state::Subscription _watch;
};

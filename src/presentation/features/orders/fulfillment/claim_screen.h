#pragma once

#include "data/models/quotes/fulfillment.h"

#include "state/state.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class HolderArea;

namespace ui {
class Button;
class TextArea;
class TextField;
} // namespace ui

/// The claims of one delivery, in two steps: the problem items with their claims and one button
/// that raises the missing claims and prepares their e-mail; then that e-mail to edit and send
/// to the distributor.
class ClaimScreen : public QWidget {
    Q_OBJECT
public:
    ClaimScreen(
        state::Scope &scope, QString orderId, QString deliveryId, QWidget *parent = nullptr);

    /// The claims the e-mail step is for; empty on the claims step.
    [[nodiscard]] const QStringList &emailClaimIds() const { return _claimIds; }

private:
    void render();
    QWidget *buildClaims(const OrderFulfillment &fulfillment);
    QWidget *buildItem(const struct ClaimedItem &claimed);
    QWidget *buildEmail();
    void prepare(const OrderFulfillment &fulfillment);
    QCoro::Task<void> prepareSteps(OrderFulfillment fulfillment);
    bool validate();
    void send();
    void setBusy(bool busy);

    state::Scope &_scope;
    QString _orderId;
    QString _deliveryId;
    HolderArea *_area;
    state::Subscription _watch;
    QWidget *_emailStep = nullptr;
    ui::TextField *_to = nullptr;
    ui::TextField *_subject = nullptr;
    ui::TextArea *_body = nullptr;
    ui::Button *_action = nullptr;
    QStringList _claimIds;
    bool _busy = false;
};

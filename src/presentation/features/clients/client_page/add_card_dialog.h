#pragma once

#include "data/models/billing/payment_gateway_info.h"
#include "presentation/features/clients/client_page/client_record_dialog.h"

#include "state/subscription.h"

#include <QDate>
#include <QList>

#include <qcoro/qcorotask.h>

#include <optional>

class AppFormField;
class CardPreview;
class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Checkbox;
}

/// How a card typed for a gateway can be kept: only QuickBooks Payments tokenises it on this
/// device; the card itself never reaches the backend.
enum class CardEntryRoute { tokenise, notHere };
[[nodiscard]] CardEntryRoute cardEntryRoute(const std::optional<QString> &gateway);

/// Takes a client's card and keeps it on file: QuickBooks Payments turns it into a token, which
/// alone the backend receives; a Stripe card is typed into Stripe's own page where this device
/// can show it. Gateways whose cards cannot be taken here say so.
class AddCardDialog : public ClientRecordDialog {
    Q_OBJECT
public:
    AddCardDialog(state::Scope &scope, QString clientId, QWidget *parent);
    ~AddCardDialog() override;

    /// Opens the dialog over `context`'s window; true once it saved a card.
    static QCoro::Task<bool> ask(QWidget *context, state::Scope &scope, QString clientId);

    [[nodiscard]] std::optional<QString> selectedGateway() const { return _gateway; }

private:
    QWidget *buildFields();
    void showGateways();
    void updatePreview();
    void save();
    QCoro::Task<> send();
    // Stripe keeps the card typed into its own page; only the payment method id it gives is saved.
    QCoro::Task<> saveFromProcessorPage();
    bool validate();

    state::Scope &_scope;
    QString _clientId;
    QDate _today;
    std::optional<QString> _gateway;
    QList<PaymentGatewayInfo> _gateways;
    QWidget *_gatewayArea = nullptr;
    AppFormField *_number = nullptr;
    AppFormField *_expiry = nullptr;
    AppFormField *_cvc = nullptr;
    AppFormField *_name = nullptr;
    ui::Checkbox *_default = nullptr;
    CardPreview *_preview = nullptr;
    state::Subscription _watch;
};

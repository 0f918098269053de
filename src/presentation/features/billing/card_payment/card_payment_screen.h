#pragma once

#include "data/models/accounting/qb_payment_token.h"
#include "data/models/accounting/qb_payments_status.h"
#include "presentation/common/payments/display_currency.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class AppFormField;
class CardFields;
struct QbPaymentResult;
class HolderArea;
class QLabel;
class QStackedWidget;
class SavedPaymentMethodsList;

namespace ui {
class Button;
class Checkbox;
class InlineMessage;
class SegmentedButton;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the card payment page charges: the route's query.
struct CardChargeRequest {
    double amount = 0;
    QString clientId;
    QString projectId;
    std::optional<QString> description;
};

/// Charges a client's card for a project through QuickBooks Payments: a card typed in (kept
/// for later when asked) or a method the client saved. The card goes to the payments service
/// for a token and only the token reaches the backend. Closes with true once charged; a decline
/// shows the processor's message and keeps what was typed.
class QbPaymentScreen : public QWidget {
    Q_OBJECT
public:
    QbPaymentScreen(state::Scope &scope, CardChargeRequest request, QWidget *parent = nullptr);
    ~QbPaymentScreen() override;

private:
    void render();
    QWidget *buildContent();
    QWidget *buildNotAvailable(const QbPaymentsStatus &status);
    QWidget *buildSummary();
    QWidget *buildNewCardForm();
    QWidget *buildCardFields();
    QWidget *buildBilling();
    QWidget *buildSavedMethods();
    QWidget *buildFooter();
    [[nodiscard]] QString payableNumber() const;
    void scanCard();
    void chooseMode(bool newCard);
    void payWithCard();
    void payWithSavedMethod();
    void charged(const QbPaymentResult &result);
    void failed(std::exception_ptr failure);
    void showError(const QString &message);
    void setProcessing(bool processing);
    void leave();

    state::Scope &_scope;
    CardChargeRequest _request;
    DisplayCurrency _currency;
    HolderArea *_body;
    // Which body is shown: none yet, the form (true) or the not-available view (false).
    std::optional<bool> _shownForm;
    bool _processing = false;
    std::optional<QbPaymentToken> _selected;
    ui::InlineMessage *_error = nullptr;
    QStackedWidget *_modes = nullptr;
    ui::SegmentedButton *_tabs = nullptr;
    CardFields *_card = nullptr;
    AppFormField *_street = nullptr;
    AppFormField *_zip = nullptr;
    ui::Checkbox *_save = nullptr;
    ui::Button *_payCard = nullptr;
    ui::Button *_paySaved = nullptr;
    SavedPaymentMethodsList *_savedList = nullptr;
    state::Subscription _status;
};

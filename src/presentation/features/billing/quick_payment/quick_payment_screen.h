#pragma once

#include "data/models/accounting/qb_payment_token.h"
#include "presentation/common/payments/check_photo.h"

#include "state/container.h"
#include "state/subscription.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <optional>

class CardEntrySection;
class CheckPhotoSection;
class SavedPaymentMethodsList;
class ClientSelectorField;
class InfoBanner;
class InputFormatterBinding;
class PaymentMethodSelectorField;
class PickerOpeningField;
class ProjectSelectorField;
class QBoxLayout;
class QVBoxLayout;
class ReceiptOpenInvoices;
class SaveButtonBar;
struct Client;
struct PaymentMethod;
struct Project;
namespace ui {
class SegmentedButton;
class TextArea;
class TextField;
} // namespace ui

/// What the receipt page is opened for: a quote (its id and label) or nothing in particular.
struct QuickPaymentRoute {
    std::optional<QString> quoteId;
    QString quoteLabel;
};

/// Registers a receipt: a payment received by hand outside any invoice, for a quote, or for a
/// client and one of its projects when chosen; with a card method, a new card or a card the
/// chosen client saved is charged instead (never on a quote). The chosen client's open invoices
/// are offered, each settled by a payment recorded on it. It leaves with true once a payment is
/// recorded; a refused write says so and keeps every entry.
class QuickPaymentScreen : public QWidget {
    Q_OBJECT
public:
    QuickPaymentScreen(state::Scope &scope, QuickPaymentRoute route, QWidget *parent = nullptr);

    /// The Register Receipt button: asks to show amounts while they are hidden, checks, records.
    void save();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPieces();
    QWidget *buildSavedCards();
    void arrange(bool wide);
    void showPieces();
    void chooseMethod(const PaymentMethod &method);
    void chooseClient(const std::optional<Client> &client);
    void chooseProject(const std::optional<Project> &project);
    void refreshBanner();
    void refreshCardPieces();
    void chooseSavedOrNew(bool saved);
    void rebuildSavedList();
    void refreshMoney();
    void managePaymentMethods();
    void settleInvoice(const QString &invoiceId);
    void pickDate();
    void setPaymentDate(QDate date);
    void setBusy(bool busy);
    [[nodiscard]] bool validate();
    [[nodiscard]] bool showsMoney() const;
    [[nodiscard]] bool gatewayChosen() const;
    [[nodiscard]] bool checkMethodChosen() const;
    [[nodiscard]] bool cardEntryShown() const;
    void record();
    void chargeCard();

    state::Scope &_scope;
    QuickPaymentRoute _route;
    std::optional<QString> _clientId;
    std::optional<QString> _clientName;
    std::optional<QString> _projectId;
    std::optional<CheckPhoto> _photo;
    QDate _paymentDate;
    bool _busy = false;
    std::optional<bool> _wide;
    QWidget *_body = nullptr;
    InfoBanner *_banner = nullptr;
    QVBoxLayout *_bannerSlot = nullptr;
    ui::TextField *_amount = nullptr;
    InputFormatterBinding *_amountBinding = nullptr;
    QWidget *_methodBlock = nullptr;
    PaymentMethodSelectorField *_method = nullptr;
    QWidget *_clientBlock = nullptr;
    ClientSelectorField *_client = nullptr;
    ProjectSelectorField *_project = nullptr;
    QWidget *_savedCards = nullptr;
    ui::SegmentedButton *_savedOrNew = nullptr;
    QVBoxLayout *_savedListSlot = nullptr;
    SavedPaymentMethodsList *_savedList = nullptr;
    bool _useSaved = false;
    std::optional<QbPaymentToken> _savedCard;
    QVBoxLayout *_cardSlot = nullptr;
    CardEntrySection *_cardEntry = nullptr;
    std::optional<QString> _cardGateway;
    CheckPhotoSection *_checkPhoto = nullptr;
    PickerOpeningField *_date = nullptr;
    ui::TextField *_description = nullptr;
    ui::TextField *_reference = nullptr;
    ui::TextArea *_notes = nullptr;
    ReceiptOpenInvoices *_openInvoices = nullptr;
    SaveButtonBar *_bar = nullptr;
    state::Subscription _moneyShown;
};

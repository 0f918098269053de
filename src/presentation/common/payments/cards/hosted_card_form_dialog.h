#pragma once

#include "presentation/common/payments/cards/hosted_card_page.h"

#include "ui/dialog.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

/// "Add Card" over a card processor's own page: the card is typed into the page, which reports
/// a token or a failure; the dialog closes with what the page reported, or with nothing when
/// the user closes it. Where no embedded browser can be started, it says the processor's form is
/// not available here and loads nothing.
class HostedCardFormDialog : public ui::Dialog {
    Q_OBJECT
public:
    HostedCardFormDialog(HostedCardGateway gateway, HostedCardForm::Page page, QWidget *parent);
    ~HostedCardFormDialog() override;

    /// Whether this device can show a processor's card page (loads the web forms module).
    [[nodiscard]] static bool available();

    /// Opens the processor's page for `clientId` over `context` and waits for what it reports.
    static QCoro::Task<std::optional<HostedCardOutcome>> show(
        QWidget *context, state::Scope &scope, HostedCardGateway gateway, QString clientId);

    [[nodiscard]] const std::optional<HostedCardOutcome> &outcome() const { return _outcome; }
    /// Whether the processor's page is shown (false: the not-available notice is).
    [[nodiscard]] bool showsPage() const { return _form != nullptr; }

private:
    void openPage();
    void take(const QString &message);
    void showLoadFailure();

    HostedCardGateway _gateway;
    HostedCardForm::Page _page;
    std::unique_ptr<HostedCardForm> _form;
    QWidget *_failure = nullptr;
    std::optional<HostedCardOutcome> _outcome;
};

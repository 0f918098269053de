/*
 * Shows the form that takes a client's card and saves it by one of two paths. The chosen gateway
 * decides the path: showGateways() redraws the gateway area for it and enables Save only where the
 * typed fields are used. Save runs validate() and then send(), which passes the typed card to the
 * payment actions; for Stripe, a button runs saveFromProcessorPage(), which saves a token from a
 * hosted form. Both paths set the saving state while they write, accept the dialog on success and
 * redraw the gateway area on failure. ask() opens the dialog and awaits its answer.
 */
#include "presentation/features/clients/client_page/add_card_dialog.h"

#include "core/constants/app_constants.h"
#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/client_cards_import.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/hosted_card_forms.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/cards/card_entry_formatters.h"
#include "presentation/common/payments/cards/hosted_card_form_dialog.h"
#include "presentation/common/payments/cards/payment_gateways_provider.h"
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"
#include "presentation/common/widgets/cards/card_preview.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCardDialogWide = 730;
constexpr int kCardDialogNarrow = 400;
constexpr int kCardPreviewWidth = 280;
constexpr qsizetype kCardDigitsMost = 19;

// Falls back to the key itself when the list has no such gateway, as when a reload emptied the
// list after a choice was made.
QString gatewayName(const QList<PaymentGatewayInfo> &gateways, const QString &key)
{
    for (const PaymentGatewayInfo &gateway : gateways)
        if (gateway.gateway == key)
            return gateway.displayName;
    return key;
}

/// A line of text beside an icon, on a tinted surface.
QWidget *cardGatewayNote(
    const QString &icon, const QString &text, const QColor &tint, const QString &name)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins({});
    line->addWidget(new IconView(icon, 18, GlassAlert::foreground(tint)), 0, Qt::AlignTop);
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    line->addWidget(label, 1);
    return new GlassAlert(row, tint, std::nullopt, QMargins(12, 8, 12, 8), 8);
}

// Takes out the spaces that group the digits in the field: "4111 1111 1111 1111" becomes 16 digits
// without a gap.
QString cardDigitsOf(QString text)
{
    text.remove(u' ');
    return text;
}

} // namespace

// No gateway counts as tokenise, so the typed form stays usable while the gateway list is loading,
// has failed or is empty; send() then passes no gateway on.
CardEntryRoute cardEntryRoute(const std::optional<QString> &gateway)
{
    return !gateway || *gateway == u"quickbooks"_s ? CardEntryRoute::tokenise
                                                   : CardEntryRoute::notHere;
}

// The order matters: buildFields() creates the fields that updatePreview() reads, and the gateway
// area must exist before showGateways() fills it. `_today` is read once, so the expiry check keeps
// the day on which the dialog was opened.
AddCardDialog::AddCardDialog(state::Scope &scope, QString clientId, QWidget *parent)
    : ClientRecordDialog(
        texts::addCard(pageTexts(parent)),
        [](int window) {
            return AppBreakpoints::isMobile(window) ? kCardDialogNarrow : kCardDialogWide;
        },
        parent)
    , _scope(scope)
    , _clientId(std::move(clientId))
    , _today(scope.read(appClockProvider)->now().date())
{
    setObjectName(u"addCardDialog"_s);
    auto *form = new QWidget;
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.lg);
    _gatewayArea = new QWidget;
    auto *area = new QVBoxLayout(_gatewayArea);
    area->setContentsMargins({});
    column->addWidget(_gatewayArea);
    // Decided once from the parent, so the preview keeps its place beside or above the fields even
    // if the window is resized later.
    const bool wide = !AppBreakpoints::isMobile(parent);
    _preview = new CardPreview;
    _preview->setObjectName(u"addCardPreview"_s);
    _preview->setFixedWidth(kCardPreviewWidth);
    auto *body = new QBoxLayout(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    body->setSpacing(ui::theme().spacing.xl);
    if (wide) {
        body->addWidget(buildFields(), 1);
        body->addWidget(_preview, 0, Qt::AlignTop);
    } else {
        body->addWidget(_preview, 0, Qt::AlignHCenter);
        body->addWidget(buildFields());
    }
    column->addLayout(body);
    setForm(form);
    updatePreview();
    connect(this, &ClientRecordDialog::saveRequested, this, &AddCardDialog::save);
    // The callback ignores its argument because showGateways() reads the provider itself; it is
    // also called from places that have no new value to give, such as after a failed save.
    _watch = state::watch(
        scope, availablePaymentGatewaysProvider, this, [this](const auto &) { showGateways(); });
    showGateways();
}

AddCardDialog::~AddCardDialog() = default;

QWidget *AddCardDialog::buildFields()
{
    const AppLocalizations l10n = pageTexts(parentWidget());
    auto *fields = new QWidget;
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.md);
    // The validators here capture `l10n` by value, since they run long after buildFields() has
    // returned.
    _number = new AppFormField({ .label = texts::cardNumber(l10n),
        .prefixIcon = u"credit_card"_s,
        .validator =
            [l10n](const QString &text) {
                return isCardNumber(text) ? QString() : texts::invalidCardNumber(l10n);
            },
        .inputFormatters = { std::make_shared<CardCharactersFilter>(u"[0-9]"_s, kCardDigitsMost),
            std::make_shared<CardNumberFormatter>() },
        .inputHints = Qt::ImhDigitsOnly });
    _number->setObjectName(u"addCardNumber"_s);
    _number->setHint(u"4111 1111 1111 1111"_s);
    column->addWidget(_number);
    // Five characters are exactly "MM/YY", such as "12/27". The validator reads `_today` through
    // `this`, so it judges the expiry by the dialog's own date.
    _expiry = new AppFormField({ .label = u"MM/YY"_s,
        .prefixIcon = u"calendar_today"_s,
        .validator =
            [this, l10n](const QString &text) {
                switch (cardExpiryProblem(text, _today)) {
                case CardExpiryProblem::none:
                    return QString();
                case CardExpiryProblem::notMonthYear:
                    return u"MM/YY"_s;
                case CardExpiryProblem::badMonth:
                    return texts::invalidMonth(l10n);
                case CardExpiryProblem::past:
                    return texts::cardExpiredError(l10n);
                }
                // Reached only by a value outside the four cases, as each of them returns; such a
                // value counts as no problem.
                return QString();
            },
        .inputFormatters = { std::make_shared<CardCharactersFilter>(u"[0-9/]"_s, 5),
            std::make_shared<ExpiryDateFormatter>() },
        .inputHints = Qt::ImhDigitsOnly });
    _expiry->setObjectName(u"addCardExpiry"_s);
    _expiry->setHint(u"MM/YY"_s);
    _cvc = new AppFormField({ .label = u"CVC"_s,
        .prefixIcon = u"lock"_s,
        .obscureText = true,
        .validator =
            [l10n](const QString &text) {
                // With the filter's limit of four, this accepts codes of three or four digits.
                return text.trimmed().size() >= 3 ? QString() : texts::invalid(l10n);
            },
        .inputFormatters = { std::make_shared<CardCharactersFilter>(u"[0-9]"_s, 4) },
        .inputHints = Qt::ImhDigitsOnly });
    _cvc->setObjectName(u"addCardCvc"_s);
    _cvc->setHint(u"123"_s);
    auto *pair = new QHBoxLayout;
    pair->setSpacing(ui::theme().spacing.lg);
    pair->addWidget(_expiry, 1);
    pair->addWidget(_cvc, 1);
    column->addLayout(pair);
    _name = new AppFormField({ .label = texts::cardholderName(l10n), .prefixIcon = u"person"_s });
    _name->setObjectName(u"addCardName"_s);
    _name->setHint(texts::nameOnCard(l10n));
    column->addWidget(_name);
    _default = new ui::Checkbox(texts::setAsDefaultCard(l10n));
    _default->setObjectName(u"addCardDefault"_s);
    column->addWidget(_default);
    // The security code is left out because the preview is given only the number, the name and the
    // expiry.
    for (AppFormField *field : { _number, _expiry, _name })
        connect(field, &ui::TextField::textChanged, this, &AddCardDialog::updatePreview);
    return fields;
}

// Rebuilds the gateway area from nothing on each call and sets the Save button to match. Call it
// after a change to the gateway list, to `_gateway` or to the saving state, because the widgets
// made here take those values only when they are created.
void AddCardDialog::showGateways()
{
    const AppLocalizations l10n = pageTexts(this);
    QLayout *area = _gatewayArea->layout();
    deleteLayoutItems(area);
    const auto gateways = _scope.read(availablePaymentGatewaysProvider);
    // Without a value the list is empty, so the loading and error states must be tested before the
    // empty list is taken to mean that no gateway is configured.
    _gateways = gateways.valueOr({});
    if (gateways.isLoading()) {
        area->addWidget(new ui::LinearProgress);
    } else if (gateways.hasError()) {
        auto *failed = new QLabel(texts::couldNotLoadGateways(l10n));
        failed->setObjectName(u"addCardGatewaysError"_s);
        failed->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepTextColor(failed, [] { return ui::theme().colors.error; });
        area->addWidget(failed);
    } else if (_gateways.isEmpty()) {
        area->addWidget(cardGatewayNote(u"warning"_s, texts::noPaymentGatewayConfigured(l10n),
            argb(fixedcolors::kRed500), u"addCardNoGateway"_s));
    } else {
        // Only the first list picks a default; a later reload keeps the gateway already chosen.
        if (!_gateway)
            _gateway = _gateways.first().gateway;
        if (_gateways.size() == 1) {
            area->addWidget(
                cardGatewayNote(u"payment"_s, texts::savingVia(l10n, _gateways.first().displayName),
                    ui::theme().colors.primary, u"addCardSavingVia"_s));
        } else {
            auto *choice = new AppDropdownField(l10n, texts::paymentGateway(l10n));
            choice->setObjectName(u"addCardGateway"_s);
            QList<DropdownItem> items;
            for (const PaymentGatewayInfo &gateway : _gateways)
                items.append({ .value = gateway.gateway, .text = gateway.displayName });
            choice->setItems(std::move(items));
            choice->setValue(*_gateway);
            choice->setOnChanged([this](const QVariant &value) {
                _gateway = value.toString();
                // showGateways() clears the area that holds this dropdown, so the call is queued
                // until the dropdown's own callback has returned. A direct call would remove the
                // dropdown while it is still running.
                QMetaObject::invokeMethod(this, &AddCardDialog::showGateways, Qt::QueuedConnection);
            });
            area->addWidget(choice);
        }
    }
    // Three results follow: QuickBooks or no gateway adds nothing more and leaves Save usable;
    // Stripe with a hosted form available adds a button that opens it; any other case adds a note
    // naming why the card cannot be typed here.
    const bool here = cardEntryRoute(_gateway) == CardEntryRoute::tokenise;
    if (!here && _gateway == u"stripe"_s && HostedCardFormDialog::available()) {
        auto *open = new ui::Button(texts::addCard(l10n));
        open->setObjectName(u"addCardHostedForm"_s);
        open->setIconName(u"open_in_new"_s);
        open->setEnabled(!isSaving());
        connect(open, &ui::Button::clicked, this,
            [this] { runForOwner(this, [this] { return saveFromProcessorPage(); }); });
        area->addWidget(open);
    } else if (!here) {
        // `_gateway` holds a value in this branch, because cardEntryRoute() answers tokenise for
        // an empty one.
        const QString name = gatewayName(_gateways, *_gateway);
        const QString notice = *_gateway == u"stripe"_s ? texts::stripeCardFormMobileOnly(l10n)
            : *_gateway == u"helcim"_s                  ? texts::helcimCardFormMobileOnly(l10n)
                                       : texts::cardEntryNotAvailableHere(l10n, name);
        area->addWidget(
            cardGatewayNote(u"info"_s, notice, ui::theme().colors.tertiary, u"addCardNotHere"_s));
    }
    saveButton()->setEnabled(here && !isSaving());
}

// Splits the expiry at the slash, so "12/27" gives month "12" and year "27". Before a slash is
// typed the whole text is the month and the year is empty.
void AddCardDialog::updatePreview()
{
    const QString expiry = _expiry->text();
    const qsizetype slash = expiry.indexOf(u'/');
    _preview->setCard(_number->text(), _name->text(), slash < 0 ? expiry : expiry.left(slash),
        slash < 0 ? QString() : expiry.mid(slash + 1));
}

bool AddCardDialog::validate()
{
    // Each field is validated before the results are joined; calling them inside one && would stop
    // at the first failure and leave the later fields without their error. The name is not
    // checked, as it may be left empty.
    const bool number = _number->validate();
    const bool expiry = _expiry->validate();
    const bool cvc = _cvc->validate();
    return number && expiry && cvc;
}

void AddCardDialog::save()
{
    // The route is tested before validate(), so the fields are not marked as wrong for a gateway
    // that does not use them.
    if (isSaving() || cardEntryRoute(_gateway) != CardEntryRoute::tokenise || !validate())
        return;
    // Set before the task starts, so a second request finds isSaving() true and returns.
    setSaving(true);
    runForOwner(this, [this] { return send(); });
}

QCoro::Task<> AddCardDialog::send()
{
    // The dialog can be destroyed while the save is awaited; this pointer then turns null, and no
    // member may be touched after the wait until it has been checked.
    QPointer<AddCardDialog> self(this);
    // QStringList::value() gives an empty string for a missing part, so text without a slash
    // yields an empty year and no access past the end.
    const QStringList expiry = _expiry->text().trimmed().split(u'/');
    const QString name = _name->text().trimmed();
    PaymentCard card { .number = cardDigitsOf(_number->text()),
        .expMonth = expiry.value(0).trimmed(),
        .expYear = expiry.value(1).trimmed(),
        .securityCode = _cvc->text().trimmed(),
        .cardholderName = name.isEmpty() ? std::nullopt : std::optional(name) };
    // Widens a two-digit year, "27" to "2027"; a year of any other length passes unchanged.
    if (card.expYear.size() == 2)
        card.expYear = u"20"_s + card.expYear;
    // save() lets through only QuickBooks or no gateway, so the fixed key passed below matches the
    // choice whenever there is one.
    const auto writes = _scope.notifier(qbPaymentActionsProvider);
    auto saving = awaitAction(this,
        writes->saveCardDirect(_clientId, std::move(card), _default->isChecked(),
            _gateway ? std::optional<QString>(u"quickbooks"_s) : std::nullopt));
    // An empty result counts as not saved and leaves the dialog open.
    const bool saved = co_await std::move(saving) != std::nullopt;
    if (!self)
        co_return;
    setSaving(false);
    if (saved) {
        accept();
        co_return;
    }
    // The typed card stays for another try.
    showGateways();
}

// Waits twice, first for the hosted form and then for the save, and checks after each wait that
// the dialog still exists.
QCoro::Task<> AddCardDialog::saveFromProcessorPage()
{
    QPointer<AddCardDialog> self(this);
    auto opening = HostedCardFormDialog::show(this, _scope, HostedCardGateway::stripe, _clientId);
    const std::optional<HostedCardOutcome> outcome = co_await std::move(opening);
    // No outcome ends quietly with the dialog still open, whereas an outcome without a token,
    // handled next, shows an error.
    if (!self || !outcome)
        co_return;
    if (!outcome->token) {
        const QString message = outcome->message.isEmpty()
            ? texts::hostedCardNoAnswer(pageTexts(this))
            : outcome->message;
        SnackBarHelper::showError(this, message);
        co_return;
    }
    // The saving state starts only once there is a token to save. The redraw after it is what
    // disables the hosted form's button, which reads isSaving() when it is created.
    setSaving(true);
    showGateways();
    const auto writes = _scope.notifier(qbPaymentActionsProvider);
    auto saving = awaitAction(
        this, writes->saveStripeCard(_clientId, *outcome->token, _default->isChecked()));
    const bool saved = co_await std::move(saving) != std::nullopt;
    if (!self)
        co_return;
    setSaving(false);
    if (saved) {
        accept();
        co_return;
    }
    // Builds the button again, now enabled, so the user can make another attempt.
    showGateways();
}

QCoro::Task<bool> AddCardDialog::ask(QWidget *context, state::Scope &scope, QString clientId)
{
    if (!context)
        co_return false;
    // The dialog belongs to the top-level window rather than to `context`, so it does not go away
    // with a smaller widget inside that window.
    QPointer<AddCardDialog> dialog
        = new AddCardDialog(scope, std::move(clientId), context->window());
    auto answering = answerOf<bool>(dialog.data(), finishedAccepted);
    co_return co_await std::move(answering);
}

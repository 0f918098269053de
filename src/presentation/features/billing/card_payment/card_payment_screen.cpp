/*
 * Shows the amount due and charges it, either to a card typed into a form or to a method picked
 * from the client's saved ones. The payments status drives render(), which shows loading, an error
 * with retry, a not-available notice or the form. Both ways of paying follow one path:
 * setProcessing(true) locks the two pay buttons, the actions notifier makes the charge, and
 * charged() or failed() takes the outcome. Success closes the page, while a decline or failure
 * shows its message and unlocks the buttons. The buttons and the error banner exist only once
 * buildContent has run.
 */
#include "presentation/features/billing/card_payment/card_payment_screen.h"

#include "core/errors/error_messages.h"
#include "core/navigation/router_of.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/payments/cards/card_checks.h"
#include "presentation/common/payments/cards/card_entry_formatters.h"
#include "presentation/common/payments/cards/card_fields.h"
#include "presentation/common/payments/cards/card_scanner.h"
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"
#include "presentation/common/payments/cards/qb_payments_status_provider.h"
#include "presentation/common/payments/cards/saved_payment_methods_list.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/card.h"
#include "ui/inline_message.h"
#include "ui/theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

// These numbers are both the segment positions in _tabs and the page indexes in _modes, so
// buildContent must add segments and pages in this same order.
constexpr int kNewCardTab = 0;
constexpr int kSavedTab = 1;

// Plain text format keeps markup inside a text from being interpreted. The label has no parent
// yet; the layout it is put into gives it one.
QLabel *textLine(const QString &text, const ui::TextStyle &style, const QString &name = {})
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(ui::theme().font(style));
    return label;
}

// font() gives a const reference, so a copy is made bold and set back.
QLabel *boldLine(const QString &text, const ui::TextStyle &style, const QString &name = {})
{
    QLabel *label = textLine(text, style, name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Trims first, so a field holding only blanks counts as not filled in: "94086 " gives 94086, while
// three spaces give nullopt.
std::optional<QString> fieldTextOrNone(const AppFormField *field)
{
    const QString text = field->text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

// The currency is read once here and not followed afterwards, so the amounts shown and the
// currency code sent with the charge agree for as long as the page is open.
QbPaymentScreen::QbPaymentScreen(state::Scope &scope, CardChargeRequest request, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _request(std::move(request))
    , _currency(displayCurrencyOf(scope.read(userSettingsProvider).valueOrNull()))
    , _body(new HolderArea(u"cardPayment"_s))
{
    setObjectName(u"cardPaymentScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"cardPayment"_s, texts::payInvoice(l10n));
    header->layout()->setContentsMargins({});
    ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page)
        ->setStretchFactor(_body, 1);
    _status
        = state::watch(scope, qbPaymentsStatusProvider, this, [this](const auto &) { render(); });
    // Draws the state the provider holds now; the callback above serves later changes.
    render();
}

QbPaymentScreen::~QbPaymentScreen() = default;

// Runs whenever the status changes, so it must not rebuild the form without need, as that would
// throw away typed input. _shownForm remembers which body is up; loading and errors reset it, so
// the next value builds a fresh body.
void QbPaymentScreen::render()
{
    const auto status = _scope.read(qbPaymentsStatusProvider);
    // Only a load with nothing to show yet gets the loading view. A reload that still holds a
    // value goes on to the comparison below.
    if (status.isLoading() && !status.hasValue()) {
        _shownForm.reset();
        _body->showLoading();
        return;
    }
    if (status.hasError()) {
        _shownForm.reset();
        // Retry only invalidates the provider; the outcome comes back to render() through the
        // watch.
        const auto retry = [this] { _scope.invalidate(qbPaymentsStatusProvider); };
        _body->showError(status.error(), retry);
        return;
    }
    if (!status.hasValue())
        return;
    // An empty _shownForm equals neither true nor false, so after loading or an error the
    // comparison below fails and the body is built.
    const bool canPay = canProcessCardPayments(status.value());
    // The typed card stays while the status only reloads.
    if (_shownForm == canPay)
        return;
    _shownForm = canPay;
    _body->showContent(canPay ? buildContent() : buildNotAvailable(status.value()));
}

QWidget *QbPaymentScreen::buildNotAvailable(const QbPaymentsStatus &status)
{
    const AppLocalizations l10n = pageTexts(this);
    // The order of the tests decides the reason given: a needed reauthorization comes first, then
    // a granted scope that still cannot take payments, and only without either is the user told
    // that payments are not enabled.
    const QString message = status.needsReauthorization ? texts::qbPaymentsNeedReauth(l10n)
        : status.paymentsScopeGranted                   ? texts::onlinePaymentsNotAvailable(l10n)
                                                        : texts::qbPaymentsNotEnabled(l10n);
    auto *empty = new EmptyState({ .icon = u"payment"_s,
        .title = texts::paymentsNotAvailable(l10n),
        .message = message,
        .actionLabel = texts::goBack(l10n),
        .actionIcon = u"arrow_back"_s,
        .onAction = [this] { leave(); } });
    empty->setObjectName(u"cardPaymentNotAvailable"_s);
    return empty;
}

// Builds both payment modes at once, not on a tab change, because setProcessing works on _payCard
// and _paySaved together and needs both to exist.
QWidget *QbPaymentScreen::buildContent()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"cardPaymentContent"_s);
    _error = new ui::InlineMessage;
    _error->setObjectName(u"cardPaymentError"_s);
    _error->hide();
    // The banner's action merely hides it; showError() brings it back with the next message.
    connect(_error, &ui::InlineMessage::actionTriggered, _error, &QWidget::hide);
    _tabs = new ui::SegmentedButton;
    _tabs->setObjectName(u"cardPaymentTabs"_s);
    _tabs->addSegment(texts::newCard(l10n), u"credit_card"_s);
    _tabs->addSegment(texts::savedMethods(l10n), u"account_balance_wallet"_s);
    // Set before the connection below, so this first choice cannot reach chooseMode before _modes
    // is made.
    _tabs->setSelected({ kNewCardTab });
    // Anything but the saved tab counts as the new card, an empty selection included.
    connect(_tabs, &ui::SegmentedButton::selectionChanged, this,
        [this](const QSet<int> &selected) { chooseMode(!selected.contains(kSavedTab)); });
    _modes = new QStackedWidget;
    _modes->addWidget(buildNewCardForm());
    _modes->addWidget(buildSavedMethods());
    auto *column = ui::column(
        content, theme.spacing.md, { buildSummary(), _error, _tabs, _modes, buildFooter() });
    // Takes up the spare height, so on a tall page the sections stay together at the top.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area becomes the owner of content and, through it, of the widgets built above.
    scroll->setWidget(content);
    return scroll;
}

QWidget *QbPaymentScreen::buildSummary()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card;
    card->setObjectName(u"cardPaymentSummary"_s);
    card->contentLayout()->addWidget(boldLine(texts::chargeNow(l10n), theme.text.titleMedium));
    auto *line = new QWidget;
    QLabel *amount = boldLine(
        _currency.format(_request.amount), theme.text.headlineSmall, u"cardPaymentAmount"_s);
    // Keeps the figure on one line, next to a caption that may wrap.
    amount->setWordWrap(false);
    // The colour is given as a function, not a value, so it is looked up in the current theme when
    // called.
    keepTextColor(amount, [] { return ui::theme().colors.primary; });
    ui::row(line, theme.spacing.md, { textLine(texts::amountDue(l10n), theme.text.bodyLarge) })
        ->addWidget(amount, 0, Qt::AlignRight);
    card->contentLayout()->addWidget(line);
    return card;
}

// The inputs are kept in members because payWithCard reads them only at the moment of payment.
QWidget *QbPaymentScreen::buildNewCardForm()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card;
    card->setObjectName(u"cardPaymentNewCard"_s);
    card->contentLayout()->setSpacing(theme.spacing.md);
    auto *heading = new QWidget;
    auto *scan = new ui::IconButton(u"photo_camera"_s);
    scan->setObjectName(u"cardPaymentScan"_s);
    scan->setToolTip(texts::scanCard(l10n));
    connect(scan, &ui::IconButton::clicked, this, &QbPaymentScreen::scanCard);
    ui::row(
        heading, theme.spacing.sm, { boldLine(texts::cardDetails(l10n), theme.text.titleMedium) })
        ->addWidget(scan, 0, Qt::AlignRight);
    card->contentLayout()->addWidget(heading);
    card->contentLayout()->addWidget(buildCardFields());
    card->contentLayout()->addWidget(buildBilling());
    _save = new ui::Checkbox(texts::saveCardForFuturePayments(l10n));
    _save->setObjectName(u"cardPaymentSaveCard"_s);
    card->contentLayout()->addWidget(_save);
    QLabel *stored = textLine(texts::cardDetailsSecurelyStored(l10n), theme.text.bodySmall);
    keepMutedText(stored);
    card->contentLayout()->addWidget(stored);
    _payCard = new ui::Button(texts::payAmount(l10n, payableNumber()));
    _payCard->setObjectName(u"cardPaymentPay"_s);
    _payCard->setIconName(u"lock"_s);
    _payCard->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(_payCard, &ui::Button::clicked, this, &QbPaymentScreen::payWithCard);
    card->contentLayout()->addWidget(_payCard);
    return card;
}

QWidget *QbPaymentScreen::buildCardFields()
{
    _card = new CardFields(pageTexts(this), u"cardPayment"_s, this);
    // Return in the security code field pays directly, through the same checks as the button.
    connect(_card->cvv, &ui::TextField::returnPressed, this, &QbPaymentScreen::payWithCard);
    auto *fields = new QWidget;
    ui::column(fields, ui::theme().spacing.md, { _card->name, _card->number, _card->expiryRow() });
    return fields;
}

// Street and postal code are optional: firstCardProblem is given only what _card holds, and
// payWithCard sends an empty field as nullopt.
QWidget *QbPaymentScreen::buildBilling()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    _street
        = new AppFormField({ .label = texts::billingStreetLabel(l10n), .prefixIcon = u"home"_s });
    _street->setObjectName(u"cardPaymentStreet"_s);
    _street->setHint(u"123 Main St"_s);
    // The formatter works on what is typed, while the input hint only asks an on-screen keyboard
    // for digits; a hardware keyboard ignores the hint.
    _zip = new AppFormField({ .label = texts::billingZipLabel(l10n),
        .inputFormatters = { std::make_shared<CardCharactersFilter>(u"[0-9]"_s, 10) },
        .inputHints = Qt::ImhDigitsOnly });
    _zip->setObjectName(u"cardPaymentZip"_s);
    _zip->setHint(u"94086"_s);
    connect(_zip, &ui::TextField::returnPressed, this, &QbPaymentScreen::payWithCard);
    auto *address = new QWidget;
    QHBoxLayout *line = ui::row(address, theme.spacing.sm);
    // The stretch factors share the width 2 to 1: of 300 pixels the street gets about 200 and the
    // postal code about 100.
    line->addWidget(_street, 2);
    line->addWidget(_zip, 1);
    auto *billing = new QWidget;
    QLabel *help = textLine(texts::billingAddressAvsHelp(l10n), theme.text.bodySmall);
    keepMutedText(help);
    ui::column(billing, theme.spacing.xs,
        { boldLine(texts::billingAddressSection(l10n), theme.text.titleSmall), help, address });
    return billing;
}

QWidget *QbPaymentScreen::buildSavedMethods()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *section = new QWidget;
    section->setObjectName(u"cardPaymentSavedSection"_s);
    // A pick is stored for payWithSavedMethod, marked in the list and brings up the pay button.
    // The callback reaches _savedList and _paySaved through this, since neither is set yet when
    // the closure is created.
    _savedList = new SavedPaymentMethodsList(
        _scope, _request.clientId, [this](const QbPaymentToken &method) {
            _selected = method;
            _savedList->setSelected(method);
            _paySaved->show();
        });
    _paySaved = new ui::Button(texts::payAmount(l10n, payableNumber()));
    _paySaved->setObjectName(u"cardPaymentPaySaved"_s);
    _paySaved->setIconName(u"lock"_s);
    _paySaved->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // There is nothing to charge until a method is picked, so the button waits for the callback
    // above.
    _paySaved->hide();
    connect(_paySaved, &ui::Button::clicked, this, &QbPaymentScreen::payWithSavedMethod);
    ui::column(section, ui::theme().spacing.md, { _savedList, _paySaved })->addStretch(1);
    return section;
}

QWidget *QbPaymentScreen::buildFooter()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *footer = new QWidget;
    auto *secure = new QWidget;
    QLabel *secured = textLine(texts::paymentsProcessedSecurely(l10n), theme.text.bodySmall);
    secured->setWordWrap(false);
    keepMutedText(secured);
    ui::row(secure, theme.spacing.xs,
        { new IconView(u"verified_user"_s, 16, theme.colors.onSurfaceVariant), secured })
        ->addStretch(1);
    QLabel *intuit = textLine(texts::processedByIntuitPayments(l10n), theme.text.bodySmall);
    keepMutedText(intuit);
    ui::column(footer, theme.spacing.xxs, { secure, intuit });
    return footer;
}

// The page may be gone by the time the scan ends, so the coroutine holds a QPointer, which turns
// null on deletion, and tests it before touching _card. A scan that gives nothing leaves the
// fields as they were.
void QbPaymentScreen::scanCard()
{
    const QPointer<QbPaymentScreen> self(this);
    runForOwner(this, [self]() -> QCoro::Task<> {
        auto scanning = CardScannerDialog::scan(self);
        const std::optional<CardScanResult> scanned = co_await std::move(scanning);
        if (self && scanned)
            self->_card->fill(*scanned);
    });
}

// Formats the request's amount just as the summary does, so the pay buttons name the same figure
// as the amount due.
QString QbPaymentScreen::payableNumber() const
{
    return _currency.format(_request.amount);
}

void QbPaymentScreen::chooseMode(bool newCard)
{
    _modes->setCurrentIndex(newCard ? kNewCardTab : kSavedTab);
}

// Validates, locks the buttons, then charges. The test of _processing is needed besides the
// disabled button, because Return in the security code or postal code field calls this without
// going through the button.
void QbPaymentScreen::payWithCard()
{
    if (_processing)
        return;
    const TypedCard typed = _card->typed();
    // Checked before setProcessing(true), so a faulty entry sends nothing and leaves the buttons
    // enabled for another try.
    const CardProblem problem = firstCardProblem(typed);
    if (problem != CardProblem::none) {
        showError(cardProblemText(problem, pageTexts(this)));
        return;
    }
    setProcessing(true);
    // Blanks are taken out here and not in the fields, so the user's typing stays as it was: a
    // month entered as "07 " goes out as 07.
    PaymentCard card { .number = cardNumberWithoutBlanks(typed.number),
        .expMonth = typed.month.trimmed(),
        .expYear = typed.year.trimmed(),
        .securityCode = typed.cvv.trimmed(),
        .cardholderName = fieldTextOrNone(_card->name),
        .billingStreet = fieldTextOrNone(_street),
        .billingZip = fieldTextOrNone(_zip) };
    const bool save = _save->checkState() == Qt::Checked;
    // The charge names the client and the project but no invoice, as CardChargeRequest carries
    // none.
    const ChargeDetails details { .clientId = _request.clientId,
        .invoiceId = std::nullopt,
        .projectId = _request.projectId,
        .description = _request.description,
        .currency = _currency.code };
    const auto actions = _scope.notifier(qbPaymentActionsProvider);
    // The first closure holds its own copies of the card, amount and details, so the charge does
    // not depend on the form after this point. The other two run on the page and need this.
    runAction<QbPaymentResult>(
        this,
        [actions, card = std::move(card), amount = _request.amount, save, details]() {
            return actions->chargeNewCard(card, amount, save, details);
        },
        [this](QbPaymentResult result) { charged(result); },
        [this](std::exception_ptr failure) { failed(std::move(failure)); });
}

void QbPaymentScreen::payWithSavedMethod()
{
    // The second test guards the reading of _selected->id below, which needs a picked method.
    if (_processing || !_selected)
        return;
    setProcessing(true);
    const ChargeDetails details { .clientId = _request.clientId,
        .invoiceId = std::nullopt,
        .projectId = _request.projectId,
        .description = _request.description,
        .currency = _currency.code };
    const auto actions = _scope.notifier(qbPaymentActionsProvider);
    // No card data is handled here: the id stands for the saved method.
    runAction<QbPaymentResult>(
        this,
        [actions, id = _selected->id, amount = _request.amount, details]() {
            return actions->chargeWithSavedMethod(id, amount, details);
        },
        [this](QbPaymentResult result) { charged(result); },
        [this](std::exception_ptr failure) { failed(std::move(failure)); });
}

// A decline arrives as a result without success, not as an exception, and shows the processor's
// words when there are any. On success the processing state is left on, so the buttons stay locked
// while the page closes and cannot start a second charge.
void QbPaymentScreen::charged(const QbPaymentResult &result)
{
    if (result.success) {
        SnackBarHelper::showSuccess(this, texts::paymentProcessedSuccess(pageTexts(this)));
        if (router::Router *router = routerOf(this))
            router->pop(true);
        return;
    }
    showError(result.declineMessage.value_or(texts::paymentFailed(pageTexts(this))));
    setProcessing(false);
}

// Takes what the charge threw. Like a decline, it keeps the form and its input, so the user can
// try again.
void QbPaymentScreen::failed(std::exception_ptr failure)
{
    showError(friendlyErrorMessage(failure));
    setProcessing(false);
}

void QbPaymentScreen::showError(const QString &message)
{
    _error->showError(message, texts::close(pageTexts(this)));
    _error->show();
}

// Locks or unlocks both pay buttons, whichever tab is shown. Starting hides the previous error;
// ending leaves the banner alone, which lets charged() and failed() show their message before they
// call this.
void QbPaymentScreen::setProcessing(bool processing)
{
    _processing = processing;
    const AppLocalizations l10n = pageTexts(this);
    const QString label
        = processing ? texts::processing(l10n) : texts::payAmount(l10n, payableNumber());
    for (ui::Button *pay : { _payCard, _paySaved }) {
        pay->setEnabled(!processing);
        pay->setText(label);
    }
    if (!processing)
        return;
    _error->hide();
}

// Pops without a result, unlike charged(), so the opener is not told of a payment.
void QbPaymentScreen::leave()
{
    if (router::Router *router = routerOf(this))
        router->pop();
}

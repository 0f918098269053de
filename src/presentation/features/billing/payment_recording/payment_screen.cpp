/*
 * Shows the form for one payment against an invoice and records it, either by charging a card or
 * by writing a manual payment. The watched invoice drives render, which builds the form or
 * refreshes its invoice parts while leaving typed entries alone. save checks the entries and hands
 * over to chargeCard or record; both run a coroutine that yields an InvoiceRecording, and recorded
 * turns that into a message and, on success, leaves the page. _busy is held from the start of
 * either path until its outcome arrives, and save does nothing meanwhile.
 */
#include "presentation/features/billing/payment_recording/payment_screen.h"

#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "data/models/billing/payment.h"
#include "data/models/billing/payment_method.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/payment_recording.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/payments/cards/card_checks.h"
#include "presentation/common/payments/cards/card_entry_section.h"
#include "presentation/common/payments/cards/card_fields.h"
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"
#include "presentation/common/payments/check_photo_section.h"
#include "presentation/common/payments/check_photo_step.h"
#include "presentation/common/payments/check_photo_uploads_holder.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_method_selector_field.h"
#include "presentation/common/payments/payment_plan_actions_holder.h"
#include "presentation/common/payments/payment_sheet_parts.h"
#include "presentation/common/payments/payment_writes_holder.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/app_form_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/form_title_bar.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/form_page.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/page_back_button.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/features/billing/payment_recording/payment_recording_rules.h"
#include "presentation/features/billing/shared/payment_form_steps.h"
#include "ui/buttons/button.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/radio_button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The earliest day a payment can carry: it bounds the picker and the clamp in setPaymentDate.
const QDate kEarliestInvoicePayment(2020, 1, 1);
constexpr int kPaymentNotesLines = 3;
constexpr int kPaymentFormWidth = 720;

QLabel *semiBoldLabel(const QString &text, const ui::TextStyle &style)
{
    QLabel *label = styledLabel(text, style);
    QFont font = label->font();
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    return label;
}

// The row's amount in the accent as the current theme can show it, following theme changes.
void keepValueAccent(PriceRow *row, const QColor &accent)
{
    // The figure is found by its object name inside the row; a row without such a label keeps its
    // usual colour.
    if (auto *value = row->findChild<QLabel *>(u"priceValue"_s))
        keepAccentText(value, accent);
}

// Needs a non-null failure holding a std::exception; another thrown type would pass through this
// function to the caller.
QString failureWords(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

// Blank text counts as not given: three spaces yield none, while other text comes back without its
// outer blanks.
std::optional<QString> invoiceCardTextOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// Marks the instalment paid by `paymentId`; a failure is kept in `recording`, the payment stands.
template <typename Plans>
QCoro::Task<InvoiceRecording> linkedToInstallment(
    Plans plans, QString installmentId, QString paymentId)
{
    // Recorded is true from the start because the payment already exists when this runs. An
    // exception let out here would reach the caller's failure path, which keeps the form open, and
    // a second Save would then record the money twice.
    InvoiceRecording recording { .recorded = true };
    std::exception_ptr linkFailure;
    try {
        auto linking = plans->setInstallmentPaymentLink(installmentId, true, paymentId);
        co_await std::move(linking);
    } catch (const std::exception &) {
        // The payment stands: the failure is told and nothing is recorded twice.
        linkFailure = std::current_exception();
    }
    if (linkFailure)
        recording.linkFailure = failureWords(linkFailure);
    co_return recording;
}

} // namespace

// The bar and the area are created before render, which uses both. The payment date starts as
// today by the user's clock, so a value is ready when buildForm first writes the date field.
PaymentScreen::PaymentScreen(state::Scope &scope, PaymentScreenRoute route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _route(std::move(route))
    , _paymentDate(userToday(scope))
{
    setObjectName(u"paymentScreen"_s);
    const AppLocalizations l10n = pageTexts(this);
    _area = new HolderArea(u"paymentScreen"_s);
    _bar = new SaveButtonBar([this] { save(); }, false, texts::save(l10n));
    _bar->setObjectName(u"paymentScreenSaveBar"_s);
    _bar->button()->setObjectName(u"paymentScreenSave"_s);
    QWidget *title = formTitleBar(texts::recordPayment(l10n), u"paymentScreenTitle"_s);
    // Back to the invoice the payment is for, whatever opened the page.
    static_cast<QHBoxLayout *>(title->layout())
        ->insertWidget(0,
            pageBackButton(this, u"paymentScreenBack"_s,
                locationOf(routeids::invoiceDetail, { { u"id", _route.invoiceId } })));
    QVBoxLayout *column = ui::column(this, 0, { title });
    column->addWidget(_area, 1);
    column->addWidget(_bar);
    // A change of the invoice goes through render, whereas a change of amount visibility goes to
    // refreshFigures, which returns at once while no form exists.
    _invoiceWatch = state::watch(
        scope, invoiceProvider(_route.invoiceId), this, [this](const auto &) { render(); });
    _moneyShown = state::watch(
        scope, financialVisibilityProvider, this, [this](const auto &) { refreshFigures(); });
    render();
}

// Chooses between refreshing the form in place and letting the area show the state of the read. It
// runs once from the constructor and again on each change of the invoice.
void PaymentScreen::render()
{
    const state::AsyncValue<Invoice> value = _scope.read(invoiceProvider(_route.invoiceId));
    // The form is kept when it is still what the area shows and the new value is sound. Rebuilding
    // it would replace the fields and lose what was typed, so just the parts that depend on the
    // invoice are redone.
    if (_form && _area->content() == _form && value.hasValue() && !value.hasError()) {
        _invoice = value.value();
        refreshInvoiceParts();
        return;
    }
    // Cleared before the area shows anything, because buildForm is what sets it again. It
    // therefore stays null while loading or after an error, which hides the Save bar below and
    // makes save and refreshFigures return early.
    _form = nullptr;
    _area->show<Invoice>(
        value,
        [this] {
            // Kept: the retry asks again for the invoice alone.
            _scope.invalidate(invoiceProvider(_route.invoiceId));
        },
        [this](const Invoice &invoice) { return buildForm(invoice); });
    _bar->setVisible(_form != nullptr);
}

// Creates the fields, keeps pointers to those read later, and returns the scroll area that holds
// them. The summary and instalment columns start empty and are filled by refreshInvoiceParts at
// the end, the same path later invoice changes take.
QWidget *PaymentScreen::buildForm(const Invoice &invoice)
{
    // Must be read before the next line stores the invoice, as it tells the first build from a
    // later one.
    const bool first = !_invoice.has_value();
    _invoice = invoice;
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);

    auto *summaryCard = new ui::Card(ui::Card::Variant::Outlined);
    summaryCard->setObjectName(u"paymentInvoiceSummary"_s);
    _summary = summaryCard->contentLayout();
    _summary->setSpacing(theme.spacing.sm);

    auto *installments = new QWidget;
    installments->setObjectName(u"paymentInstallments"_s);
    _installments = ui::column(installments, theme.spacing.xs, {});

    _amount = new ui::TextField(texts::paymentAmount(l10n));
    _amount->setObjectName(u"paymentAmount"_s);
    // What is typed is paid in the invoice's currency, whatever the user's own.
    const DisplayCurrency currency
        = displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull(), invoice.currency);
    // Kept for setAmount, money and the card charge, so the figures shown and the amount charged
    // share one currency code. It has to be set before setAmount or money is called.
    _currency = currency.code;
    _amount->setPrefixIcon(u"payments"_s);
    _amount->setPrefixText(currency.symbol + u' ');
    _amount->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _amountBinding = InputFormatterBinding::bind(
        _amount->lineEdit(), { std::make_shared<CurrencyInputFormatter>(currency.code) });
    connect(_amount, &ui::TextField::textChanged, this, [this] { refreshFigures(); });

    _method = new PaymentMethodSelectorField(_scope, this);
    _method->setObjectName(u"paymentMethod"_s);
    // The field reports the choice but chooseMethod stores it, since the check photo and the card
    // form must follow the method.
    _method->setOnChanged([this](const PaymentMethod &method) { chooseMethod(method); });
    _method->setOnManage([this] { managePaymentMethods(); });

    auto *cardSlot = new QWidget;
    cardSlot->setObjectName(u"paymentCardSlot"_s);
    _cardSlot = ui::column(cardSlot, 0, {});
    // Hidden until a method with a payment gateway is chosen; showCardEntry shows this widget and
    // puts the card form in it.
    cardSlot->setVisible(false);

    // The section reports a picked or removed photo here. The page keeps its own copy for record
    // to send and hands the value back to the section for display.
    _checkPhoto = new CheckPhotoSection(
        _scope.read(checkPhotoPickerProvider), [this](const std::optional<CheckPhoto> &photo) {
            _photo = photo;
            _checkPhoto->setPhoto(photo);
        });
    _checkPhoto->setVisible(false);

    _date = new PickerOpeningField(texts::paymentDate(l10n));
    _date->setObjectName(u"paymentDate"_s);
    _date->setPrefixIcon(u"calendar_today"_s);
    // While a payment is under way the date can't be changed through the picker.
    connect(_date, &PickerOpeningField::pickRequested, this, [this] {
        if (!_busy)
            pickDate();
    });
    setPaymentDate(_paymentDate);

    _reference = new ui::TextField(texts::referenceNumberOptional(l10n));
    _reference->setObjectName(u"paymentReference"_s);
    _reference->setHint(texts::referenceNumberHint(l10n));
    _reference->setPrefixIcon(u"tag"_s);

    _notes = new ui::TextArea(texts::notesOptional(l10n), kPaymentNotesLines);
    _notes->setObjectName(u"paymentNotes"_s);

    auto *entered = new ui::Card(ui::Card::Variant::Filled);
    entered->setObjectName(u"paymentEnteredSummary"_s);
    QVBoxLayout *enteredRows = entered->contentLayout();
    QFont large = theme.font(theme.text.titleLarge);
    large.setWeight(QFont::Bold);
    // The blank value is a placeholder; refreshFigures writes the real figures once the form is
    // complete.
    _enteredRow = new PriceRow(
        { .label = texts::paymentAmount(l10n), .value = u" "_s, .valueFont = large });
    _enteredRow->setObjectName(u"paymentEnteredRow"_s);
    if (auto *value = _enteredRow->findChild<QLabel *>(u"priceValue"_s))
        keepTextColor(value, [] { return ui::theme().colors.primary; });
    _remainingRow = new PriceRow({ .label = texts::remainingBalance(l10n), .value = u" "_s });
    _remainingRow->setObjectName(u"paymentRemainingRow"_s);
    keepValueAccent(_remainingRow, argb(fixedcolors::kUmber));
    enteredRows->addWidget(_enteredRow);
    enteredRows->addWidget(new ui::Divider);
    enteredRows->addWidget(_remainingRow);

    auto *content = new QWidget;
    content->setMaximumWidth(kPaymentFormWidth);
    // The check's photo comes with the method, which may be chosen once the methods arrive: it
    // stands below the fields typed in, so that nothing moves under the typing.
    ui::column(content, theme.spacing.lg,
        { summaryCard, installments, _amount, _method, cardSlot, _date, _reference, _notes,
            _checkPhoto, entered });
    auto *centred = new QWidget;
    QHBoxLayout *row = ui::row(
        centred, 0, {}, { theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg });
    row->addStretch();
    row->addWidget(content, 1);
    row->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"paymentScreenScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *holder = new QWidget;
    QVBoxLayout *outer = ui::column(holder, 0, { centred });
    outer->addStretch();
    scroll->setWidget(holder);
    // Set after the rows exist, because a non-null form is what lets refreshFigures write to them.
    _form = scroll;

    if (first) {
        // Filled once: later reads of the invoice leave what the user typed alone.
        const AmountPrefill prefill = amountPrefill(invoice, _route.installmentId);
        // The id comes from the prefill and not from the route, so an instalment that is already
        // paid is not selected or linked.
        _installmentId = prefill.installmentId;
        setAmount(prefill.amount);
    }
    refreshInvoiceParts();
    return scroll;
}

// Expects the form's widgets and _invoice to be in place. The amount typed and the chosen method
// are not touched.
void PaymentScreen::refreshInvoiceParts()
{
    rebuildSummary();
    rebuildInstallments();
    refreshFigures();
}

void PaymentScreen::rebuildSummary()
{
    // takeAt hands over the layout item but not its widget, so each is deleted by itself. Deleting
    // the item alone would leave the old row visible on the card.
    while (QLayoutItem *item = _summary->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    const Invoice &invoice = *_invoice;
    QLabel *title
        = styledLabel(texts::invoiceHashNumber(l10n, invoice.invoiceNumber), theme.text.titleLarge);
    title->setObjectName(u"paymentInvoiceTitle"_s);
    _summary->addWidget(title);
    // An invalid colour, as QColor() gives, means the row keeps its normal text colour.
    const auto addRow = [this](const QString &name, PriceRowOptions options, QColor accent) {
        auto *row = new PriceRow(std::move(options));
        row->setObjectName(name);
        if (accent.isValid())
            keepValueAccent(row, accent);
        _summary->addWidget(row);
    };
    addRow(u"paymentTotalRow"_s,
        { .label = texts::totalAmount(l10n), .value = money(invoice.total) }, QColor());
    // With nothing paid yet the row is left out, as total and balance say enough.
    if (invoice.totalPaid > 0)
        addRow(u"paymentPaidRow"_s,
            { .label = texts::totalPaid(l10n), .value = money(invoice.totalPaid) },
            argb(fixedcolors::kForest));
    addRow(u"paymentBalanceRow"_s,
        { .label = texts::balanceDue(l10n), .value = money(invoice.balanceDue()) },
        argb(fixedcolors::kUmber));
    // Overdue is judged against the app's clock at this moment, so the colour is worked out anew
    // at each rebuild.
    const bool overdue = invoice.isOverdue(*_scope.read(appClockProvider));
    addRow(u"paymentDueRow"_s,
        { .label = texts::dueDateLabel(l10n), .value = dayText(invoice.dueDate) },
        overdue ? argb(fixedcolors::kBrick) : QColor());
}

// Rebuilds the choice between the full balance and each unpaid instalment, restoring the selection
// from _installmentId. With no unpaid instalment the whole block is hidden, heading included.
void PaymentScreen::rebuildInstallments()
{
    while (QLayoutItem *item = _installments->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<Installment> unpaid = unpaidInstallments(*_invoice);
    _installments->parentWidget()->setVisible(!unpaid.isEmpty());
    if (unpaid.isEmpty())
        return;
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    _installments->addWidget(semiBoldLabel(texts::selectInstallment(l10n), theme.text.titleSmall));
    // The options sit in separate widgets, and Qt's automatic exclusivity covers just buttons with
    // the same parent, so a group is needed to keep one radio checked at a time.
    auto *group = new QButtonGroup(_installments->parentWidget());
    const auto addOption = [&](const QString &name, const QString &title, const QString &subtitle,
                               bool overdue, bool selected, std::optional<QString> id) {
        auto *option = new QWidget;
        option->setObjectName(name);
        auto *radio = new ui::RadioButton(title);
        radio->setObjectName(u"paymentInstallmentRadio"_s);
        // Checked before the signal is connected below: restoring the selection must not count as
        // a choice by the user.
        radio->setChecked(selected);
        group->addButton(radio);
        QLabel *below = styledLabel(subtitle, theme.text.bodySmall);
        below->setObjectName(u"paymentInstallmentSubtitle"_s);
        if (overdue)
            keepAccentText(below, argb(fixedcolors::kBrick));
        else
            keepMutedText(below);
        QVBoxLayout *lines = ui::column(
            option, theme.spacing.xxs, { radio, below }, { 0, 0, 0, theme.spacing.xs });
        lines->setContentsMargins(0, 0, 0, theme.spacing.xs);
        below->setIndent(theme.spacing.xxl);
        // Switching options emits toggled twice, off for the old radio and on for the new; acting
        // on both would let the deselected one set its own amount. The id is captured by value
        // because it outlives this call.
        connect(radio, &ui::RadioButton::toggled, this, [this, id](bool on) {
            if (on)
                chooseInstallment(id);
        });
        _installments->addWidget(option);
    };
    // A missing id stands for the full balance, so this option is selected whenever no instalment
    // is.
    addOption(u"paymentFullBalanceOption"_s, texts::payFullBalance(l10n),
        money(_invoice->balanceDue()), false, !_installmentId, std::nullopt);
    for (const Installment &installment : unpaid) {
        const bool overdue = installment.status == InstallmentStatus::Overdue;
        addOption(u"paymentInstallmentOption"_s,
            texts::installmentNumber(l10n, int(installment.installmentNumber)),
            money(installment.amountLeft()) + u" — "_s + dayText(installment.dueDate), overdue,
            _installmentId == installment.id, installment.id);
    }
}

// Choosing another option replaces the typed amount. With 300 owed and an instalment with 100
// left, picking the instalment puts 100 in the field and going back to the full balance puts 300.
// The same choice again returns early and leaves a typed partial amount alone.
void PaymentScreen::chooseInstallment(const std::optional<QString> &installmentId)
{
    if (installmentId == _installmentId)
        return;
    _installmentId = installmentId;
    double amount = _invoice->balanceDue();
    for (const Installment &installment : unpaidInstallments(*_invoice)) {
        if (installment.id == installmentId)
            amount = installment.amountLeft();
    }
    setAmount(amount);
    refreshFigures();
}

void PaymentScreen::chooseMethod(const PaymentMethod &method)
{
    // Stored first, since the photo and card decisions below both read the method back from the
    // field.
    _method->setValue(method);
    _checkPhoto->setVisible(checkMethodChosen());
    showCardEntry();
}

// Shows the card form for a gateway method and hides it for others. Hiding does not delete it, so
// a user who switches to cash and back to the same gateway finds the card entries still there.
void PaymentScreen::showCardEntry()
{
    const bool gateway = gatewayMethodChosen();
    _cardSlot->parentWidget()->setVisible(gateway);
    if (!gateway)
        return;
    const std::optional<QString> gatewayName = _method->value()->gatewayName;
    // The same gateway keeps the present form, with everything typed in it.
    if (_cardEntry && _cardGateway == gatewayName)
        return;
    // Another gateway keeps cards under its own name; what was typed moves with the card form.
    const std::optional<TypedCard> typed
        = _cardEntry ? std::optional(_cardEntry->fields().typed()) : std::nullopt;
    const QString holder = _cardEntry ? _cardEntry->fields().name->text() : QString();
    const bool keep = _cardEntry && _cardEntry->saveCard();
    // The typed values, holder name and save choice were copied above because the old form goes
    // here. On the first call the pointer is null and the delete does nothing.
    delete _cardEntry;
    _cardGateway = gatewayName;
    _cardEntry = new CardEntrySection(pageTexts(this), gatewayName);
    _cardEntry->setSaveCard(keep);
    // Empty on the first build, when there is no earlier form to copy from.
    if (typed) {
        CardFields &fields = _cardEntry->fields();
        fields.name->setText(holder);
        fields.number->setText(typed->number);
        fields.month->setText(typed->month);
        fields.year->setText(typed->year);
        fields.cvv->setText(typed->cvv);
    }
    _cardSlot->addWidget(_cardEntry);
}

void PaymentScreen::managePaymentMethods()
{
    openPaymentMethodSettings(this, _scope);
}

// A dismissed picker returns no date and leaves the present one standing.
void PaymentScreen::pickDate()
{
    if (const std::optional<QDate> date
        = askPaymentDate(this, _paymentDate, kEarliestInvoicePayment, userToday(_scope)))
        setPaymentDate(*date);
}

// Stores the date and shows it, so field and value can't drift apart. A day outside the range
// moves to its nearest end: 31 December 2019 becomes 1 January 2020, and tomorrow becomes today.
void PaymentScreen::setPaymentDate(QDate date)
{
    _paymentDate = std::clamp(date, kEarliestInvoicePayment, userToday(_scope));
    // The formatter takes a date with a time; noon keeps the moment well away from either edge of
    // the day.
    _date->setText(
        paymentDateText(pageTexts(this), u"yMd"_s, QDateTime(_paymentDate, QTime(12, 0))));
}

// Writes through the binding, with text already formatted for the invoice's currency, and not
// straight into the line edit.
void PaymentScreen::setAmount(double amount)
{
    const QString text = CurrencyInputFormatter::format(_currency, amount);
    _amountBinding->setTextAsIs(text);
}

// Recomputes the two figures under the form on each edit, invoice change and visibility change.
// With 300 owed and 120 typed, 180 remains; typing 350 gives -50 here, and the entry is refused
// later, by validate.
void PaymentScreen::refreshFigures()
{
    if (!_form || !_invoice)
        return;
    // The field holds the plain amount, so it is hidden together with the masked figures.
    _amount->setVisible(showsMoney());
    _enteredRow->setValue(money(enteredAmount()));
    _remainingRow->setValue(money(_invoice->balanceDue() - enteredAmount()));
}

bool PaymentScreen::showsMoney() const
{
    return _scope.read(financialVisibilityProvider);
}

// The gateway id decides whether Save charges a card or writes a manual payment. False before the
// form is built and while no method is chosen.
bool PaymentScreen::gatewayMethodChosen() const
{
    return _method && _method->value() && _method->value()->paymentGatewayId.has_value();
}

// Checks are recognised by the method's name, unlike gateways, which are recognised by an id.
bool PaymentScreen::checkMethodChosen() const
{
    return _method && _method->value() && isCheckMethodName(_method->value()->name);
}

// An empty field counts as zero and never reaches the parser, so the figures also work while the
// user clears the amount.
double PaymentScreen::enteredAmount() const
{
    return _amount->text().isEmpty() ? 0 : CurrencyInputFormatter::parse(_amount->text());
}

// The figures on the page that pass through here turn into asterisks while amounts are hidden.
// Needs _currency, which buildForm sets before the first row is written.
QString PaymentScreen::money(double amount) const
{
    if (!showsMoney())
        return u"***"_s;
    return displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull(), _currency)
        .format(amount);
}

QString PaymentScreen::dayText(const DateTime &day) const
{
    // Just the calendar day is kept and its time replaced by noon, so due dates read in the same
    // style as the payment date.
    const QDateTime moment = day.toQDateTime();
    return paymentDateText(pageTexts(this), u"yMd"_s, QDateTime(moment.date(), QTime(12, 0)));
}

// Compares the amount with the balance of the latest invoice received, which may differ from the
// one the form was opened with.
bool PaymentScreen::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<QString> problem
        = invoiceAmountProblem(l10n, _amount->text(), _invoice->balanceDue());
    // Written even when there is no problem, since the empty text clears an error from an earlier
    // attempt.
    _amount->setErrorText(problem.value_or(QString()));
    // Called on its own line so that a wrong amount can't short-circuit it: both fields report
    // their problems in one go.
    const bool methodValid = _method->validate();
    return !problem && methodValid;
}

void PaymentScreen::setBusy(bool busy)
{
    _busy = busy;
    _bar->setSaving(busy);
}

// The checks run in a fixed order: busy or no form, hidden amounts, form fields, method, then
// card. Each failure stops before anything is sent, and the amount is judged only once it can be
// seen.
void PaymentScreen::save()
{
    if (_busy || !_form || !_invoice)
        return;
    const AppLocalizations l10n = pageTexts(this);
    if (!showsMoney()) {
        // Nothing is recorded unseen: the user first sees what the payment will be.
        ConfirmationDialog::askThen(this, texts::paymentAmountsHiddenTitle(l10n),
            texts::paymentAmountsHiddenMessage(l10n),
            { .confirmLabel = texts::showAmounts(l10n), .iconName = u"visibility"_s },
            [this] { _scope.notifier(financialVisibilityProvider)->toggle(); });
        return;
    }
    if (!validate()) {
        SnackBarHelper::showError(this, texts::missingRequiredFields(l10n));
        return;
    }
    // Guards the later reads: gatewayMethodChosen tolerates an empty method, but record
    // dereferences it.
    if (!_method->value()) {
        SnackBarHelper::showError(this, texts::pleaseSelectPaymentMethod(l10n));
        return;
    }
    // The card form exists at this point, because chooseMethod creates it whenever a gateway
    // method is set.
    if (gatewayMethodChosen()) {
        const CardProblem problem = firstCardProblem(_cardEntry->fields().typed());
        if (problem != CardProblem::none) {
            SnackBarHelper::showError(this, cardProblemText(problem, l10n));
            return;
        }
        chargeCard();
        return;
    }
    record();
}

// Charges the card and then links the chosen instalment to the payment. Expects save to have
// checked the card and the amount.
void PaymentScreen::chargeCard()
{
    setBusy(true);
    const TypedCard typed = _cardEntry->fields().typed();
    const PaymentCard card { .number = cardNumberWithoutBlanks(typed.number),
        .expMonth = typed.month.trimmed(),
        .expYear = typed.year.trimmed(),
        .securityCode = typed.cvv.trimmed(),
        .cardholderName = invoiceCardTextOrNone(_cardEntry->fields().name->text()) };
    const ChargeDetails details { .invoiceId = _route.invoiceId, .currency = _currency };
    const auto actions = _scope.notifier(qbPaymentActionsProvider);
    const auto plans = _scope.notifier(paymentPlanActionsProvider);
    // The coroutine holds copies of the card, amount, save choice and instalment, taken when Save
    // was pressed. It does not read the widgets, so later edits can't change a charge under way.
    std::function<QCoro::Task<InvoiceRecording>()> work
        = [actions, plans, card, details, amount = enteredAmount(), save = _cardEntry->saveCard(),
              installment = _installmentId]() -> QCoro::Task<InvoiceRecording> {
        auto charging = actions->chargeNewCard(card, amount, save, details);
        const QbPaymentResult result = co_await std::move(charging);
        // A declined card is an ordinary result, not an exception, so that recorded can show the
        // processor's message.
        if (!result.success)
            co_return InvoiceRecording { .declined = true,
                .declineMessage = result.declineMessage };
        const QString paymentId = result.transaction ? result.transaction->paymentId : QString();
        // Without an instalment or a payment id there is nothing to link, and the charge counts as
        // recorded.
        if (!installment || paymentId.isEmpty())
            co_return InvoiceRecording { .recorded = true };
        auto linking = linkedToInstallment(plans, *installment, paymentId);
        co_return co_await std::move(linking);
    };
    runAction<InvoiceRecording>(
        this, std::move(work), [this](InvoiceRecording recording) { recorded(recording); },
        [this](std::exception_ptr) { setBusy(false); });
}

// Writes a manual payment in three steps: the check photo, the payment, then the instalment link.
// The link comes last because it needs the id of the created payment.
void PaymentScreen::record()
{
    setBusy(true);
    ManualInvoicePayment entry { .invoiceId = _route.invoiceId,
        .amount = enteredAmount(),
        .methodName = _method->value()->name,
        .paymentDate = _paymentDate,
        .referenceNumber = _reference->text(),
        .notes = _notes->text() };
    const auto writes = _scope.notifier(paymentWritesProvider);
    const auto plans = _scope.notifier(paymentPlanActionsProvider);
    // Mutable because the stored photo path is filled into the copied entry once the photo step
    // has finished.
    std::function<QCoro::Task<InvoiceRecording>()> work
        = [this, writes, plans, entry, photo = _photo, isCheck = checkMethodChosen(),
              installment = _installmentId]() mutable -> QCoro::Task<InvoiceRecording> {
        auto asking = uploadCheckPhotoOrAsk(this, _scope, photo, isCheck);
        const CheckPhotoStep step = co_await std::move(asking);
        // Stopping here precedes the write, so no payment exists. The default result is neither
        // recorded nor declined, and recorded then just frees the form.
        if (step.aborted)
            co_return InvoiceRecording {};
        entry.checkPhotoPath = step.storedPath;
        auto creating = writes->createPayment(manualInvoicePaymentBody(entry));
        const Payment payment = co_await std::move(creating);
        if (!installment)
            co_return InvoiceRecording { .recorded = true };
        auto linking = linkedToInstallment(plans, *installment, payment.id);
        co_return co_await std::move(linking);
    };
    runAction<InvoiceRecording>(
        this, std::move(work), [this](InvoiceRecording recording) { recorded(recording); },
        [this](std::exception_ptr) { setBusy(false); });
}

// Every outcome that did not throw ends here. Busy is lifted first, so the form can be used again
// when the page stays open after a decline or a stop.
void PaymentScreen::recorded(const InvoiceRecording &recording)
{
    setBusy(false);
    const AppLocalizations l10n = pageTexts(this);
    if (recording.declined) {
        // The card was turned down: every entry stays for another try or another card.
        SnackBarHelper::showError(
            this, recording.declineMessage.value_or(texts::paymentFailed(l10n)));
        return;
    }
    if (!recording.recorded)
        return;
    // The message goes to the window because this page is about to be left.
    QWidget *shown = window();
    // A failed link is a warning and the page still closes: keeping the form open would invite a
    // second payment for money already recorded.
    if (recording.linkFailure)
        SnackBarHelper::showWarning(
            shown, texts::paymentRecordedInstallmentNotLinked(l10n, *recording.linkFailure));
    else
        SnackBarHelper::showSuccess(shown, texts::paymentRecordedSuccessfully(l10n));
    leaveFormPage(this, true, locationOf(routeids::invoiceDetail, { { u"id", _route.invoiceId } }));
}

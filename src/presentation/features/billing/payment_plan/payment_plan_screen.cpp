/*
 * Builds the payment plan form of one invoice, previews its schedule while the user edits it and
 * sends the plan to the backend. The constructor makes the lasting header and body, and render
 * fills the body again when the invoice, the money visibility or the settings change. The count,
 * frequency, first date and edited dates feed updatePreview, which recomputes _preview and then
 * redraws the schedule and the summary from it. create checks the count, marks the screen busy and
 * runs createPlan as a coroutine, which may save a custom plan's dates in a second request.
 */
#include "presentation/features/billing/payment_plan/payment_plan_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/commission_report_payment_plan.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoice_page.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/invoices/invoices_provider.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/payments/payment_plan_actions_holder.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/picker_opening_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/list_page_header.h"
#include "presentation/common/widgets/rows/price_row.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/info_banner.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/pickers/date_picker.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace paymentplanscreen {
namespace {

// The first date starts out a week after the user's today.
constexpr int kDaysAhead = 7;
// Bounds the first date's picker; an instalment's own picker reaches twice as far, as later
// instalments fall after the first date.
constexpr int kLatestDays = 365;
// The badge's style sheet has a radius of 16px, half this size, which makes it round; change both
// together.
constexpr int kBadgeSize = 32;
constexpr int kBusySize = 20;

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// a frequency is added. Such a value would show as an empty text.
QString frequencyWord(PaymentPlanFrequency frequency, const AppLocalizations &l10n)
{
    switch (frequency) {
    case PaymentPlanFrequency::Weekly:
        return texts::weekly(l10n);
    case PaymentPlanFrequency::Biweekly:
        return texts::biweekly(l10n);
    case PaymentPlanFrequency::Monthly:
        return texts::monthly(l10n);
    case PaymentPlanFrequency::Custom:
        return texts::paymentPlanCustom(l10n);
    }
    return {};
}

// QLabel guesses between plain and rich text by default, so plain text is forced: a value with
// tag-like characters shows as it is written.
QLabel *plain(const QString &text, const ui::TextStyle &style, const QString &name = {})
{
    QLabel *label = styledLabel(text, style);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// A summary line: the label on the left, the value on the right.
QLabel *summaryRow(QVBoxLayout *layout, const QString &label, const QString &name)
{
    QHBoxLayout *row = ui::row(nullptr, ui::theme().spacing.sm);
    row->addWidget(plain(label, ui::theme().text.bodyMedium), 1);
    // Starts empty and is handed back to the caller, because showSummary writes the value at each
    // preview without building the row again.
    QLabel *value = plain(QString(), ui::theme().text.bodyMedium.withWeight(600), name);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(value);
    layout->addLayout(row);
    return value;
}

// One instalment of the preview: its number in a round badge, its due day and its amount; a
// custom plan's instalment opens its date when clicked.
class InstallmentCard : public QFrame {
public:
    // `editable` governs just the pencil, the pointer and the tooltip. The click depends on `edit`
    // holding a function, so the caller must keep the two in step, as showSchedule does.
    InstallmentCard(const AppLocalizations &l10n, const PlannedInstallment &installment,
        const QString &due, const QString &amount, bool editable, std::function<void()> edit)
        : _edit(std::move(edit))
    {
        setObjectName(u"paymentPlanInstallment"_s);
        const ui::Theme &theme = ui::theme();
        auto *card = new ui::Card(ui::Card::Variant::Outlined);
        ui::column(this, 0, { card });
        QHBoxLayout *row = ui::row(nullptr, theme.spacing.md);
        card->contentLayout()->addLayout(row);
        auto *badge = new QLabel(QString::number(installment.number));
        badge->setAlignment(Qt::AlignCenter);
        badge->setFixedSize(kBadgeSize, kBadgeSize);
        badge->setStyleSheet(u"QLabel { background: %1; color: %2; border-radius: 16px; }"_s.arg(
            theme.colors.primaryContainer.name(), theme.colors.onPrimaryContainer.name()));
        row->addWidget(badge);
        // This variable doesn't hide the texts namespace: name lookup before :: skips variables,
        // so the texts:: calls below still resolve.
        auto *texts = new QVBoxLayout;
        texts->addWidget(plain(texts::installmentNumberHeading(l10n, installment.number),
            theme.text.bodyLarge.withWeight(600)));
        QLabel *dueLabel
            = plain(texts::installmentDueOn(l10n, due), theme.text.bodySmall, u"installmentDue"_s);
        keepMutedText(dueLabel);
        texts->addWidget(dueLabel);
        row->addLayout(texts, 1);
        QLabel *money
            = plain(amount, theme.text.titleSmall.withWeight(700), u"installmentAmount"_s);
        keepAccentText(money, theme.colors.primary);
        row->addWidget(money);
        if (editable) {
            auto *pencil = new QLabel;
            keepAccentIcon(pencil, u"edit"_s, kBusySize, theme.colors.onSurfaceVariant);
            row->addWidget(pencil);
            setCursor(Qt::PointingHandCursor);
            setToolTip(texts::installmentDueDate(l10n));
        }
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool left = event->button() == Qt::LeftButton;
        QFrame::mouseReleaseEvent(event);
        // Kept last: a picked date rebuilds the schedule, which deletes this card, so nothing
        // added after this call may touch the card.
        if (left && _edit)
            _edit();
    }

private:
    std::function<void()> _edit;
};

} // namespace
} // namespace paymentplanscreen

// The header widgets and the body are made once and live as long as the screen, while the form
// inside the body is replaced. invoiceId is moved from in the initialiser list, so the body of the
// constructor must use _invoiceId.
PaymentPlanScreen::PaymentPlanScreen(state::Scope &scope, QString invoiceId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _invoiceId(std::move(invoiceId))
    , _body(new HolderArea(u"paymentPlan"_s))
    , _create(new ui::Button(texts::create(pageTexts(parent)), ui::Button::Variant::Text))
    , _busyMark(new AppLoader(paymentplanscreen::kBusySize))
    , _firstDate(userToday(scope).addDays(paymentplanscreen::kDaysAhead))
{
    setObjectName(u"paymentPlanScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *header = new ListPageHeader(u"paymentPlan"_s, texts::createPaymentPlan(l10n));
    header->layout()->setContentsMargins({});
    _create->setObjectName(u"paymentPlanCreate"_s);
    connect(_create, &ui::Button::clicked, this, [this] { create(); });
    header->addWidget(_create);
    _busyMark->setObjectName(u"paymentPlanBusy"_s);
    _busyMark->setVisible(false);
    header->addWidget(_busyMark);
    auto *column = ui::column(this, theme.spacing.sm, { header, _body }, theme.spacing.page);
    column->setStretchFactor(_body, 1);
    // The value passed in is ignored, because render and the text helpers read the providers
    // themselves. The first render below is called directly and so doesn't depend on a watch
    // reporting at registration.
    const auto again = [this](const auto &) { render(); };
    _watches.push_back(state::watch(scope, invoiceProvider(_invoiceId), this, again));
    _watches.push_back(state::watch(scope, financialVisibilityProvider, this, again));
    _watches.push_back(state::watch(scope, userSettingsProvider, this, again));
    render();
}

void PaymentPlanScreen::render()
{
    // Invalidating the provider makes the invoice load again, and the watch set in the constructor
    // then leads back to render.
    const auto retry = [this] { _scope.invalidate(invoiceProvider(_invoiceId)); };
    _body->show<Invoice>(_scope.read(invoiceProvider(_invoiceId)), retry,
        [this](const Invoice &invoice) { return buildForm(invoice); });
    // Comes after show, which may change whether the body has content: Create stays off while
    // there is no form or a plan is being made.
    _create->setEnabled(!_busy && _body->content());
}

// The count field, the schedule layout and the summary labels must all point into the new form
// before updatePreview runs near the end, since it writes through them. _frequency, _firstDate and
// _editedDates live outside the widgets and so carry the user's choices from one form to the next.
QWidget *PaymentPlanScreen::buildForm(const Invoice &invoice)
{
    using namespace paymentplanscreen;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    // The count has no member of its own beside the text field, so its text is carried over by
    // hand; 3 is offered the first time.
    const QString typed = _count ? _count->text() : u"3"_s;
    auto *form = new QWidget;
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, theme.spacing.lg);
    layout->setSpacing(theme.spacing.md);
    layout->addWidget(invoiceCard(invoice));
    InfoBanner::Options banner;
    banner.message = texts::paymentPlanTaxDistributionInfo(l10n);
    layout->addWidget(new InfoBanner(banner));
    layout->addWidget(plain(texts::paymentPlanDetails(l10n), theme.text.titleMedium));
    addPlanFields(layout, typed);
    layout->addWidget(plain(texts::installmentSchedule(l10n), theme.text.titleMedium));
    auto *schedule = new QWidget;
    // Kept as a member so that showSchedule can empty and refill this part alone, while the field
    // the user is typing in stays untouched.
    _scheduleLayout = new QVBoxLayout(schedule);
    _scheduleLayout->setContentsMargins(0, 0, 0, 0);
    _scheduleLayout->setSpacing(theme.spacing.sm);
    layout->addWidget(schedule);

    auto *summary = new QFrame;
    summary->setObjectName(u"paymentPlanSummary"_s);
    // The selector names this frame because a bare QFrame rule would also style the labels inside,
    // QLabel being a QFrame. HexArgb keeps the 10% alpha, which the default form of name() drops.
    summary->setStyleSheet(
        u"QFrame#paymentPlanSummary { background: %1; border-radius: 12px; }"_s.arg(
            ui::withAlpha(theme.colors.primary, 0.10).name(QColor::HexArgb)));
    auto *summaryColumn = new QVBoxLayout(summary);
    summaryColumn->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);
    _summaryAmount
        = summaryRow(summaryColumn, texts::installmentAmount(l10n), u"paymentPlanSummaryAmount"_s);
    keepAccentText(_summaryAmount, theme.colors.primary);
    summaryColumn->addWidget(new ui::Divider);
    _summaryCount
        = summaryRow(summaryColumn, texts::totalInstallments(l10n), u"paymentPlanSummaryCount"_s);
    _summaryFrequency = summaryRow(
        summaryColumn, texts::paymentFrequency(l10n), u"paymentPlanSummaryFrequency"_s);
    _summaryFinal
        = summaryRow(summaryColumn, texts::finalPaymentDate(l10n), u"paymentPlanSummaryFinal"_s);
    layout->addWidget(summary);

    InfoBanner::Options notice;
    notice.message = texts::installmentNotificationInfo(l10n);
    layout->addWidget(new InfoBanner(notice));
    layout->addStretch();
    updatePreview();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"paymentPlanScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the form follow the viewport's width; otherwise it would keep its own size and the
    // wrapped labels would not adapt to the window.
    scroll->setWidgetResizable(true);
    scroll->setWidget(form);
    return scroll;
}

// The subtotal, tax and total come straight from the invoice given. The balance goes through
// balance(), the rule updatePreview splits by, so the card and the schedule start from the same
// amount.
QWidget *PaymentPlanScreen::invoiceCard(const Invoice &invoice)
{
    using namespace paymentplanscreen;
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *body = new QWidget;
    QVBoxLayout *column = ui::column(body, theme.spacing.xs);
    column->addWidget(plain(texts::invoiceNumberHeading(l10n, invoice.invoiceNumber),
        theme.text.titleMedium.withWeight(600), u"paymentPlanInvoiceNumber"_s));
    const auto add
        = [&](const QString &label, double amount, const QString &name, QColor color = {}) {
              auto *row = new PriceRow({ .label = label, .value = moneyText(amount) });
              row->setObjectName(name);
              // Kept readable on either theme, as the accents of labels are.
              auto *value = row->findChild<QLabel *>(u"priceValue"_s);
              // Rows added without a colour carry an invalid QColor and keep their default look.
              if (value && color.isValid())
                  keepAccentText(value, color);
              column->addWidget(row);
          };
    add(texts::subtotal(l10n), invoice.subtotal, u"paymentPlanSubtotal"_s);
    add(texts::tax(l10n), invoice.tax, u"paymentPlanTax"_s);
    add(texts::totalAmount(l10n), invoice.total, u"paymentPlanTotal"_s);
    add(texts::balanceDue(l10n), balance().value_or(0), u"paymentPlanBalance"_s,
        argb(fixedcolors::kUmber));
    auto *card = new SectionCard({ .child = body });
    card->setObjectName(u"paymentPlanInvoiceCard"_s);
    return card;
}

// Each field gets its current value before its handler is set, so filling the form doesn't count
// as an edit. A real edit of any of the three drops the edited dates, because they are tied to
// instalment numbers of a schedule that is being replaced.
void PaymentPlanScreen::addPlanFields(QVBoxLayout *layout, const QString &typed)
{
    const AppLocalizations l10n = pageTexts(this);
    _count = new ui::TextField(texts::numberOfInstallments(l10n));
    // Before the edits are followed: a form built again keeps the dates given.
    _count->setText(typed);
    _count->setObjectName(u"paymentPlanCount"_s);
    _count->setPrefixIcon(u"numbers"_s);
    _count->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // The input hint above merely suggests a keyboard, while the validator refuses other
    // characters. The star also accepts an empty field, so the user can clear it and type anew.
    _count->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), _count));
    connect(_count, &ui::TextField::textChanged, this, [this] {
        // An error left by create goes away with the next edit rather than staying beside a
        // corrected number.
        _count->setErrorText({});
        _editedDates.clear();
        updatePreview();
    });
    layout->addWidget(_count);

    _frequencyField = new AppDropdownField(l10n, texts::paymentFrequency(l10n));
    _frequencyField->setObjectName(u"paymentPlanFrequency"_s);
    _frequencyField->setPrefixIcon(u"calendar_today"_s);
    QList<DropdownItem> items;
    for (const PaymentPlanFrequency frequency :
        { PaymentPlanFrequency::Weekly, PaymentPlanFrequency::Biweekly,
            PaymentPlanFrequency::Monthly, PaymentPlanFrequency::Custom })
        items.append({ int(frequency), paymentplanscreen::frequencyWord(frequency, l10n), {}, {} });
    _frequencyField->setItems(items);
    _frequencyField->setValue(int(_frequency));
    _frequencyField->setOnChanged([this](const QVariant &value) {
        // An invalid value would read as 0 in toInt and be taken for a choice.
        if (!value.isValid())
            return;
        // The number is the one the enum value was stored as in the items above, so the cast gives
        // the frequency back.
        _frequency = PaymentPlanFrequency(value.toInt());
        _frequencyField->setValue(value);
        _editedDates.clear();
        updatePreview();
    });
    layout->addWidget(_frequencyField);

    _firstDateField = new PickerOpeningField(texts::firstPaymentDate(l10n));
    _firstDateField->setObjectName(u"paymentPlanFirstDate"_s);
    _firstDateField->setPrefixIcon(u"calendar_today"_s);
    _firstDateField->setText(dateText(_firstDate));
    // Queued, so that the picker's own event loop starts after the field has finished with the
    // event that asked for it.
    connect(
        _firstDateField, &PickerOpeningField::pickRequested, this, [this] { pickFirstDate(); },
        Qt::QueuedConnection);
    layout->addWidget(_firstDateField);
}

// Takes the date just when the picker is accepted; cancelling leaves the first date and the edited
// dates as they were. The range runs from the user's today through 365 days later.
void PaymentPlanScreen::pickFirstDate()
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<PaymentPlanScreen> self(this);
    ui::DatePicker picker(
        { texts::firstPaymentDate(l10n), texts::confirm(l10n), texts::cancel(l10n) }, _firstDate,
        this);
    const QDate today = userToday(_scope);
    picker.setRange(today, today.addDays(paymentplanscreen::kLatestDays));
    // exec() runs an event loop in which a provider change can rebuild the form. The field is
    // therefore reached through its member afterwards, not through a pointer taken before.
    if (picker.exec() != QDialog::Accepted || !self)
        return;
    _firstDate = picker.selectedDate();
    _firstDateField->setText(dateText(_firstDate));
    _editedDates.clear();
    updatePreview();
}

// The picker opens on the instalment's present date. Its range is 730 days because a long plan
// passes a year: 24 monthly instalments end 23 months after the first date.
void PaymentPlanScreen::editDueDate(const PlannedInstallment &installment)
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer<PaymentPlanScreen> self(this);
    ui::DatePicker picker(
        { texts::installmentDueDate(l10n), texts::confirm(l10n), texts::cancel(l10n) },
        installment.dueDate, this);
    const QDate today = userToday(_scope);
    picker.setRange(today, today.addDays(2 * paymentplanscreen::kLatestDays));
    if (picker.exec() == QDialog::Accepted && self)
        setDueDate(installment.number, picker.selectedDate());
}

// Stores the date under the instalment's number, which counts from 1; a second date for the same
// number replaces the first. The other instalments don't move. A call is ignored when the
// frequency isn't custom or the date is invalid.
void PaymentPlanScreen::setDueDate(int number, QDate date)
{
    if (_frequency != PaymentPlanFrequency::Custom || !date.isValid())
        return;
    _editedDates.insert(number, date);
    updatePreview();
}

// The amount the plan splits, or nothing while the invoice has no value or is in error. A balance
// of 0 counts as settled only when something was paid; otherwise the total stands in. Balance 0,
// paid 0 and total 500 give 500; balance 0 and paid 500 give 0; balance 200 and paid 300 give 200.
std::optional<double> PaymentPlanScreen::balance() const
{
    const auto read = _scope.read(invoiceProvider(_invoiceId));
    if (!read.hasValue() || read.hasError())
        return std::nullopt;
    const Invoice &invoice = read.value();
    return invoice.balanceDueRaw > 0 || invoice.totalPaid > 0 ? invoice.balanceDueRaw
                                                              : invoice.total;
}

// Computes the schedule afresh and lays the edited dates over it, so they outlast a rebuilt form.
// A count outside 2 to 24 or an unknown balance leaves it empty. Three instalments from 10 March
// with 20 April stored for number 2 give 10 March, 20 April and 10 May.
void PaymentPlanScreen::updatePreview()
{
    if (!_count)
        return;
    const std::optional<int> count = installmentCountOf(_count->text());
    const std::optional<double> owed = balance();
    _preview = count && owed ? planSchedule(*owed, *count, _frequency, _firstDate)
                             : QList<PlannedInstallment>();
    for (PlannedInstallment &each : _preview) {
        if (_editedDates.contains(each.number))
            each.dueDate = _editedDates.value(each.number);
    }
    // Both read _preview, so they must follow the loop that puts the edited dates in.
    showSchedule();
    showSummary();
}

void PaymentPlanScreen::showSchedule()
{
    using namespace paymentplanscreen;
    if (!_scheduleLayout)
        return;
    // takeAt gives up the item but doesn't delete its widget, so both are deleted here. The cards
    // go at once, not at the next event loop turn, and pointers to them end with this loop.
    while (QLayoutItem *item = _scheduleLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    if (_preview.isEmpty()) {
        QLabel *prompt = plain(texts::enterInstallmentDetailsToPreview(l10n),
            ui::theme().text.bodyMedium, u"paymentPlanPrompt"_s);
        prompt->setAlignment(Qt::AlignCenter);
        keepMutedText(prompt);
        auto *card = new SectionCard({ .child = prompt });
        _scheduleLayout->addWidget(card);
        return;
    }
    const bool editable = _frequency == PaymentPlanFrequency::Custom;
    for (const PlannedInstallment &each : _preview) {
        // The click handler keeps its own copy of the instalment, since updatePreview replaces
        // _preview and a reference into the list would dangle. The QPointer turns null with the
        // screen.
        QPointer<PaymentPlanScreen> self(this);
        _scheduleLayout->addWidget(new InstallmentCard(l10n, each, dateText(each.dueDate),
            moneyText(each.amount), editable,
            editable ? std::function<void()>([self, each] {
                if (self)
                    self->editDueDate(each);
            })
                     : std::function<void()>()));
    }
}

void PaymentPlanScreen::showSummary()
{
    using namespace paymentplanscreen;
    if (!_summaryAmount)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // The first instalment's amount stands for the plan, and an empty preview shows as 0.
    _summaryAmount->setText(moneyText(_preview.isEmpty() ? 0 : _preview.first().amount));
    // Follows the typed text and not the preview: with 30 typed this shows 30 while the schedule
    // is empty.
    _summaryCount->setText(_count->text().isEmpty() ? u"0"_s : _count->text());
    _summaryFrequency->setText(frequencyWord(_frequency, l10n));
    // Looks for the latest date, not the last instalment's, because custom dates need not be in
    // order: 10 May, 20 June and 1 June give 20 June. A default QDate compares lower than a valid
    // one, so it gives way to the first instalment.
    QDate last;
    for (const PlannedInstallment &each : _preview)
        last = std::max(last, each.dueDate);
    _summaryFinal->setText(_preview.isEmpty() ? u"-"_s : dateText(last));
}

// The invoice card, the instalments and the summary all take their amounts from here, which is
// what hides them together when financial visibility is off. An amount added to the screen has to
// come this way too.
QString PaymentPlanScreen::moneyText(double amount) const
{
    if (!_scope.read(financialVisibilityProvider))
        return u"***"_s;
    return displayCurrencyOf(_scope.read(userSettingsProvider).valueOrNull()).format(amount);
}

QString PaymentPlanScreen::dateText(QDate date) const
{
    const DateFormatContext format = DateFormatContext::fromSettings(
        _scope.read(userSettingsProvider).valueOrNull(), LocaleCode::parse(u"en_US"_s));
    // Noon leaves twelve hours on either side, so a smaller time zone shift in the formatting
    // can't move the day, as it could from midnight.
    return format.formatDate(QDateTime(date, QTime(12, 0)));
}

// Public, so it can be called without the button; the _busy check refuses a second run while one
// is under way. A count problem is shown at the field and nothing is sent.
void PaymentPlanScreen::create()
{
    const AppLocalizations l10n = pageTexts(this);
    if (_busy || !_count)
        return;
    switch (installmentCountProblem(_count->text())) {
    case InstallmentCountProblem::empty:
        _count->setErrorText(texts::pleaseEnterNumberOfInstallments(l10n));
        return;
    case InstallmentCountProblem::tooMany:
        _count->setErrorText(texts::maximum24Installments(l10n));
        return;
    case InstallmentCountProblem::tooFew:
        _count->setErrorText(texts::mustBeAtLeast2Installments(l10n));
        return;
    case InstallmentCountProblem::none:
        break;
    }
    // Set before the action starts and cleared in both of its outcomes. An early return added
    // between here and runAction would leave the button hidden.
    setBusy(true);
    // Can be dereferenced because the switch has just found no problem in the same text. The
    // number is passed on by value, so typing during the request doesn't change it.
    const int count = *installmentCountOf(_count->text());
    // Just the success path leaves the screen. A failure clears the busy mark and keeps the
    // entries, along with _created if the plan itself was made.
    runAction(this, [this, count]() -> QCoro::Task<void> { co_await createPlan(count); },
        { .done =
                [this] {
                    setBusy(false);
                    SnackBarHelper::showSuccess(this, texts::paymentPlanCreated(pageTexts(this)));
                    popOrGo(this, locationOf(routeids::invoiceDetail, { { u"id", _invoiceId } }),
                        QVariant(true));
                },
            .failed = [this](std::exception_ptr) { setBusy(false); } });
}

// Sends up to two requests: one makes the plan, and for a custom plan with edited dates another
// writes its instalments back. An exception from the first leaves _created empty, so the next call
// creates again; one from the second leaves it set, so the next call goes straight to the dates.
QCoro::Task<void> PaymentPlanScreen::createPlan(int count)
{
    QPointer<PaymentPlanScreen> self(this);
    // As they stood when Create was pressed.
    const PaymentPlanFrequency frequency = _frequency;
    const QHash<int, QDate> edited = _editedDates;
    const auto plans = _scope.notifier(paymentPlanActionsProvider);
    if (!_created) {
        auto creating
            = plans->createPlan(_invoiceId, _frequency, _firstDate.toString(Qt::ISODate), count);
        // Held in a local until self has been checked, because the screen, and _created with it,
        // may be gone when the answer comes.
        PaymentPlan plan = co_await std::move(creating);
        if (!self)
            co_return;
        _created = std::move(plan);
    }
    if (frequency != PaymentPlanFrequency::Custom || edited.isEmpty())
        co_return;
    // The backend dated the instalments a month apart; they take the dates given here.
    nlohmann::ordered_json installments = nlohmann::ordered_json::array();
    // Every instalment goes into the list with its id and amount unchanged, edited or not; the due
    // date is the one value that can differ.
    for (const Installment &each : _created->installments) {
        // A number without an edit gives an invalid QDate, and the backend's date is kept. With 20
        // May stored for number 2, instalments due 10 April and 10 May are sent as 10 April and 20
        // May. This relies on the backend numbering them from 1, as planSchedule does.
        const QDate due = edited.value(int(each.installmentNumber));
        installments.push_back({ { "id", each.id.toStdString() }, { "amount", each.amount },
            { "due_date",
                (due.isValid() ? due : each.dueDate.toQDateTime().date())
                    .toString(Qt::ISODate)
                    .toStdString() } });
    }
    auto saving = plans->saveInstallments(_created->id, installments);
    // No member is used after this wait, so self isn't checked again; a step added below would
    // have to check it first.
    co_await std::move(saving);
}

// Swaps the button for the loader and back. render reads _busy too, so an invoice change during
// the request doesn't enable Create. The content check repeats the one in render, since the body
// may have lost its form in the meantime.
void PaymentPlanScreen::setBusy(bool busy)
{
    _busy = busy;
    _create->setVisible(!busy);
    _busyMark->setVisible(busy);
    _create->setEnabled(!busy && _body->content());
}

/*
 * Lets the user enter a commission by hand in a bottom sheet and sends it off. The fields write
 * into one draft, from which the preview amount, the checks and the request body are all worked
 * out. The recipient and quote lists come from providers: a watch calls the matching show method,
 * which turns the provider's state into a page of a stacked area. Changing the recipient type or
 * the project first clears the choice that depended on it and then watches the new list.
 * Submitting checks the draft, runs the action and closes the sheet on success.
 */
#include "presentation/features/billing/commissions/create_commission_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/commissions/commission_actions_holder.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_selector_field.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/common/widgets/fields/input_formatter_binding.h"
#include "presentation/common/widgets/fields/numeric_input_formatter.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace createcommissionsheet {
namespace {

// The sheet's height as a share: it opens at 0.85 and can be dragged between 0.5 and 0.95.
constexpr qreal kSheetShare = 0.85;
constexpr qreal kSheetSmallest = 0.5;
constexpr qreal kSheetLargest = 0.95;
constexpr int kLoaderSize = 24;
// The pages of a list field's area.
constexpr int kLoading = 0;
constexpr int kFailed = 1;
constexpr int kField = 2;
constexpr int kNothing = 3;

// Plain text keeps characters such as < from being read as markup, which QLabel would otherwise
// detect by itself.
QLabel *wrapped(const QString &text, const ui::TextStyle &style)
{
    QLabel *label = styledLabel(text, style);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The loader, the failure's words with a retry, the field and, for an optional field, nothing
// at all.
QStackedWidget *listArea(QWidget *field, std::function<void()> retry, const AppLocalizations &l10n)
{
    // The order of the addWidget calls gives the page indexes, so it must match kLoading, kFailed,
    // kField and kNothing. The first page added becomes the current one, so an area starts with
    // the loader.
    auto *area = new QStackedWidget;
    area->addWidget(new AppLoader(kLoaderSize));
    area->addWidget(new ErrorState({ .title = texts::errorLoadingData(l10n),
        .onRetry = std::move(retry),
        .iconSize = kLoaderSize,
        .compact = true }));
    area->addWidget(field);
    area->addWidget(new QWidget);
    return area;
}

// No problem gives an empty text, which lets validate() clear an old message with the same call
// that sets a new one.
QString problemText(CommissionFieldProblem problem, const AppLocalizations &l10n)
{
    switch (problem) {
    case CommissionFieldProblem::required:
        return texts::requiredField(l10n);
    case CommissionFieldProblem::invalid:
        return texts::invalidValue(l10n);
    case CommissionFieldProblem::none:
        break;
    }
    return {};
}

// Shared by the base and the fixed amount, so both take the same currency prefix and formatter;
// each field gets a formatter object of its own.
ui::TextField *moneyField(const QString &label, const QString &helper,
    const CommissionFormats &formats, const QString &name)
{
    auto *field = new ui::TextField(label);
    field->setObjectName(name);
    field->setHelperText(helper);
    field->setHelperMaxLines(3);
    field->setPrefixText(formats.currencySymbol + u' ');
    field->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        field->lineEdit(), { std::make_shared<CurrencyInputFormatter>(formats.currencyCode) });
    return field;
}

} // namespace
} // namespace createcommissionsheet

CreateCommissionSheet::CreateCommissionSheet(state::Scope &scope, CommissionFormats formats,
    std::optional<QString> companyId, QWidget *parent)
    : ui::BottomSheet(parent)
    , _scope(scope)
    , _formats(std::move(formats))
    , _companyId(std::move(companyId))
{
    using namespace createcommissionsheet;
    setObjectName(u"createCommissionSheet"_s);
    setHeightFraction(kSheetShare);
    setDragRange(kSheetSmallest, kSheetLargest);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The form must exist before the two calls below: watchRecipients() writes to the recipient
    // field and its area, and updatePreview() to the preview label.
    scroll->setWidget(buildForm());
    contentLayout()->addWidget(scroll);
    watchRecipients();
    updatePreview();
}

QWidget *CreateCommissionSheet::buildForm()
{
    using namespace createcommissionsheet;
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    const ui::Theme &theme = ui::theme();
    auto *form = new QWidget;
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, theme.spacing.lg);
    layout->setSpacing(theme.spacing.md);
    QLabel *title = wrapped(texts::createCommission(l10n), theme.text.titleLarge.withWeight(600));
    title->setObjectName(u"createCommissionTitle"_s);
    layout->addWidget(title);

    layout->addWidget(wrapped(texts::recipientType(l10n), theme.text.titleSmall));
    QLabel *typeHint = wrapped(texts::commissionRecipientTypeHelper(l10n), theme.text.bodySmall);
    keepMutedText(typeHint);
    layout->addWidget(typeHint);
    _recipientType = new ui::SegmentedButton;
    _recipientType->setObjectName(u"commissionRecipientType"_s);
    _recipientType->addSegment(texts::teamMember(l10n), u"person"_s);
    _recipientType->addSegment(texts::client(l10n), u"store"_s);
    // Segment 0 is the team member and 1 the client. Set before the signal is connected, so this
    // first selection does not run the handler.
    _recipientType->setSelected({ 0 });
    connect(_recipientType, &ui::SegmentedButton::selectionChanged, this,
        [this](const QSet<int> &selected) {
            // Only segment 1 is tested, so an empty selection also counts as a team member.
            const QString type = selected.contains(1) ? u"client"_s : u"team_member"_s;
            // Choosing the same type again must not clear the recipient already picked.
            if (type == _draft.recipientType)
                return;
            _draft.recipientType = type;
            // An id from one list means nothing in the other. It has to go before
            // watchRecipients(), which ends by putting the draft's recipient back into the field.
            _draft.recipientId.reset();
            watchRecipients();
        });
    layout->addWidget(_recipientType, 0, Qt::AlignLeft);

    _recipient = new AppDropdownField(l10n, texts::selectTeamMember(l10n));
    _recipient->setObjectName(u"commissionRecipient"_s);
    _recipient->setHelperText(texts::commissionRecipientHelper(l10n));
    _recipient->setOnChanged([this](const QVariant &value) {
        _recipient->setValue(value);
        // An empty value is stored as an empty string, not as a missing one, which is why
        // validate() tests for both.
        _draft.recipientId = value.toString();
        _recipient->setErrorText({});
    });
    _recipientArea = listArea(
        _recipient, [this] { retryRecipients(); }, l10n);
    _recipientArea->setObjectName(u"commissionRecipientArea"_s);
    layout->addWidget(_recipientArea);
    // Without a company no recipients are watched, so the area stays hidden, and validate()
    // refuses the draft.
    _recipientArea->setVisible(_companyId.has_value());

    _project = new ProjectSelectorField(_scope, l10n,
        { .onChanged =
                [this](const std::optional<Project> &project) {
                    _draft.projectId
                        = project ? std::optional(project->id) : std::optional<QString>();
                    // The quote list depends on the project, so an earlier choice is dropped
                    // before the new list is shown; otherwise showQuotes() would set the old quote
                    // again.
                    _draft.quoteId.reset();
                    watchQuotes();
                },
            .helperText = texts::commissionProjectHelper(l10n) });
    _project->setObjectName(u"commissionProject"_s);
    layout->addWidget(_project);

    _quote = new AppDropdownField(l10n, texts::commissionSelectQuoteOptional(l10n));
    _quote->setObjectName(u"commissionQuote"_s);
    _quote->setHelperText(texts::commissionQuoteHelper(l10n));
    _quote->setPrefixIcon(u"description"_s);
    _quote->setOnChanged([this](const QVariant &value) {
        _quote->setValue(value);
        const QString id = value.toString();
        // The "none" entry has an empty id, which becomes a missing quote in the draft.
        _draft.quoteId = id.isEmpty() ? std::nullopt : std::optional(id);
    });
    _quoteArea = listArea(
        _quote, [this] { retryQuotes(); }, l10n);
    _quoteArea->setObjectName(u"commissionQuoteArea"_s);
    // Quotes are listed per project, so the area stays hidden until watchQuotes() finds one
    // chosen.
    _quoteArea->setVisible(false);
    layout->addWidget(_quoteArea);

    _commissionType = new AppDropdownField(l10n, texts::commissionType(l10n));
    _commissionType->setObjectName(u"commissionKind"_s);
    _commissionType->setHelperText(texts::commissionTypeHelper(l10n));
    _commissionType->setHelperMaxLines(3);
    _commissionType->setItems({ { u"inclusive"_s, texts::commissionTypeInclusive(l10n), {}, {} },
        { u"deductive"_s, texts::commissionTypeDeductive(l10n), {}, {} } });
    _commissionType->setValue(_draft.commissionType);
    _commissionType->setOnChanged([this](const QVariant &value) {
        const QString type = value.toString();
        // A cleared field falls back to deductive, so the draft always has a type; the field is
        // then set from the draft to show the same.
        _draft.commissionType = type.isEmpty() ? u"deductive"_s : type;
        _commissionType->setValue(_draft.commissionType);
    });
    layout->addWidget(_commissionType);

    _rateType = new AppDropdownField(l10n, texts::commissionRateType(l10n));
    _rateType->setObjectName(u"commissionRateType"_s);
    _rateType->setHelperText(texts::commissionRateTypeHelper(l10n));
    _rateType->setItems({ { u"percentage"_s, texts::percentage(l10n), {}, {} },
        { u"fixed"_s, texts::commissionFixedAmount(l10n), {}, {} },
        { u"both"_s, texts::commissionRateBoth(l10n), {}, {} } });
    _rateType->setValue(_draft.rateType);
    // Goes through setRateType() because the choice also decides which amount fields are visible
    // and what the preview shows.
    _rateType->setOnChanged([this](const QVariant &value) { setRateType(value.toString()); });
    layout->addWidget(_rateType);

    addAmountFields(form, layout);

    _notes = new ui::TextArea(texts::commissionNotes(l10n), 3);
    _notes->setObjectName(u"commissionNotes"_s);
    _notes->setHelperText(texts::commissionNotesHelper(l10n));
    layout->addWidget(_notes);

    _submit = new ui::Button(texts::createCommission(l10n), ui::Button::Variant::Filled);
    _submit->setObjectName(u"commissionCreate"_s);
    _submit->setIconName(u"add"_s);
    connect(_submit, &ui::Button::clicked, this, [this] { submit(); });
    layout->addWidget(_submit);
    layout->addStretch();
    return form;
}

// Adds the amount fields and the preview box at the current end of the layout, so the place of the
// call in buildForm() decides where they appear.
void CreateCommissionSheet::addAmountFields(QWidget *form, QVBoxLayout *layout)
{
    using namespace createcommissionsheet;
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    const ui::Theme &theme = ui::theme();
    _base = moneyField(texts::baseAmount(l10n), texts::commissionBaseAmountHelper(l10n), _formats,
        u"commissionBase"_s);
    layout->addWidget(_base);
    _percentage = new ui::TextField(texts::commissionPercentage(l10n));
    _percentage->setObjectName(u"commissionPercentage"_s);
    _percentage->setHelperText(texts::commissionPercentageHelper(l10n));
    _percentage->setSuffixText(u"%"_s);
    _percentage->lineEdit()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    InputFormatterBinding::bind(
        _percentage->lineEdit(), { std::make_shared<NumericInputFormatter>(2, 0.0, 100.0) });
    layout->addWidget(_percentage);
    _fixed = moneyField(texts::commissionFixedAmount(l10n),
        texts::commissionFixedAmountHelper(l10n), _formats, u"commissionFixed"_s);
    // Hidden from the start, with the percentage left visible; setRateType() sets both anew with
    // each choice.
    _fixed->setVisible(false);
    layout->addWidget(_fixed);
    // A change in one field copies the texts of all three, so the draft matches the fields before
    // the preview is worked out from it.
    for (ui::TextField *field : { _base, _percentage, _fixed }) {
        connect(field, &ui::TextField::textChanged, this, [this, field] {
            // A field put right no longer shows the check's message.
            field->setErrorText({});
            _draft.baseText = _base->text();
            _draft.percentageText = _percentage->text();
            _draft.fixedText = _fixed->text();
            updatePreview();
        });
    }

    auto *box = new QFrame(form);
    box->setObjectName(u"commissionPreviewBox"_s);
    // The selector names this frame, so the background does not reach the labels inside, which are
    // QFrames too.
    box->setStyleSheet(u"QFrame#commissionPreviewBox { background: %1; border-radius: 8px; }"_s.arg(
        ui::withAlpha(theme.colors.primary, 0.08).name(QColor::HexArgb)));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md);
    row->addWidget(wrapped(texts::commissionAmount(l10n), theme.text.bodyLarge), 1);
    _preview = styledLabel(QString(), theme.text.titleMedium.withWeight(700));
    _preview->setObjectName(u"commissionPreview"_s);
    keepAccentText(_preview, theme.colors.primary);
    row->addWidget(_preview);
    layout->addWidget(box);
}

// The draft is changed first because usesPercentage() and usesFixed() are asked of it right after.
// An empty choice becomes percentage. Hiding a field leaves its text in the draft, so an amount
// typed earlier is there again when the field comes back.
void CreateCommissionSheet::setRateType(const QString &rateType)
{
    _draft.rateType = rateType.isEmpty() ? u"percentage"_s : rateType;
    _rateType->setValue(_draft.rateType);
    _percentage->setVisible(_draft.usesPercentage());
    _fixed->setVisible(_draft.usesFixed());
    updatePreview();
}

void CreateCommissionSheet::updatePreview()
{
    _preview->setText(_formats.plainAmount(manualCommissionPreview(_draft)));
}

// Starts over for the current recipient type: label, value and error are reset, and the new
// subscription takes the place of the one for the other list. The closing showRecipients() shows
// the present state at once instead of waiting for a change.
void CreateCommissionSheet::watchRecipients()
{
    if (!_companyId)
        return;
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    const bool members = _draft.recipientType == u"team_member"_s;
    _recipient->setLabel(members ? texts::selectTeamMember(l10n) : texts::selectClient(l10n));
    _recipient->setValue({});
    _recipient->setErrorText({});
    // The parameter is generic because the two providers hand over different types; the value is
    // ignored and showRecipients() reads it afresh.
    const auto again = [this](const auto &) { showRecipients(); };
    _recipients = members ? state::watch(_scope, teamMembersProvider(*_companyId), this, again)
                          : state::watch(_scope, clientsProvider, this, again);
    showRecipients();
}

// Only invalidates the provider that the current type uses; it draws nothing itself and leaves
// that to the watch's callback.
void CreateCommissionSheet::retryRecipients()
{
    if (!_companyId)
        return;
    if (_draft.recipientType == u"team_member"_s)
        _scope.invalidate(teamMembersProvider(*_companyId));
    else
        _scope.invalidate(clientsProvider);
}

// Reads the provider that matches the draft's type and must pick the same one as
// watchRecipients(). The company has to be set here, since it is dereferenced without a test;
// watchRecipients() returns early when there is none.
void CreateCommissionSheet::showRecipients()
{
    using namespace createcommissionsheet;
    QList<DropdownItem> items;
    // The error is tested first, so a read that has both an error and a value shows the failure.
    // The fill function runs only when there is a value, and the field's page is shown once the
    // entries are collected.
    const auto place = [this](const auto &read, const auto &fill) {
        if (read.hasError())
            _recipientArea->setCurrentIndex(kFailed);
        else if (!read.hasValue())
            _recipientArea->setCurrentIndex(kLoading);
        else {
            fill(read.value());
            _recipientArea->setCurrentIndex(kField);
        }
    };
    if (_draft.recipientType == u"team_member"_s) {
        place(_scope.read(teamMembersProvider(*_companyId)), [&](const QList<TeamMember> &all) {
            for (const TeamMember &member : all) {
                // Members who are inactive or blocked are not offered as recipients.
                if (!member.isActive || member.isBlocked)
                    continue;
                // A member without a user, or whose user has an empty name, is listed under the
                // id, so no entry is blank.
                const QString name = member.user ? member.user->name : QString();
                items.append({ member.id, name.isEmpty() ? member.id : name, {}, {} });
            }
        });
    } else {
        place(_scope.read(clientsProvider), [&](const QList<Client> &all) {
            for (const Client &client : all)
                items.append({ client.id, client.name, {}, {} });
        });
    }
    // While loading or after a failure the list is empty, so old entries do not linger in the
    // field. The value is set after the items, from the draft, so a reload keeps the choice.
    _recipient->setItems(items);
    _recipient->setValue(_draft.recipientId ? QVariant(*_draft.recipientId) : QVariant());
}

// Follows the draft's project. With none, the subscription is let go and the area hidden;
// otherwise the watch for the new project replaces the last one and the present state is shown at
// once.
void CreateCommissionSheet::watchQuotes()
{
    _quote->setValue({});
    if (!_draft.projectId) {
        _quotes = {};
        _quoteArea->setVisible(false);
        return;
    }
    _quoteArea->setVisible(true);
    _quotes = state::watch(_scope, quotesListProvider({ std::nullopt, _draft.projectId }), this,
        [this](const auto &) { showQuotes(); });
    showQuotes();
}

void CreateCommissionSheet::retryQuotes()
{
    if (_draft.projectId)
        _scope.invalidate(quotesListProvider({ std::nullopt, _draft.projectId }));
}

// Picks one of four pages: failure, loader, nothing, or the field with its entries. Its provider
// key must equal the one in watchQuotes() and retryQuotes(), or it would read another list than
// the one watched.
void CreateCommissionSheet::showQuotes()
{
    using namespace createcommissionsheet;
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    const auto read = _scope.read(quotesListProvider({ std::nullopt, _draft.projectId }));
    if (read.hasError()) {
        _quoteArea->setCurrentIndex(kFailed);
        return;
    }
    if (!read.hasValue()) {
        _quoteArea->setCurrentIndex(kLoading);
        return;
    }
    // The quote is optional, so a project without quotes shows the blank page rather than a field
    // with nothing to choose.
    if (read.value().isEmpty()) {
        _quoteArea->setCurrentIndex(kNothing);
        return;
    }
    // The first entry, with an empty id, lets the user take back a chosen quote; it is also the
    // one set below when the draft has none.
    QList<DropdownItem> items { { QString(), texts::none(l10n), {}, {} } };
    for (const Quote &quote : read.value()) {
        const QString number = quote.number.value_or(QString());
        // A quote numbered 12 reads "12 - " and its total; one with a missing or empty number
        // reads "Quote - " and its total.
        items.append({ quote.id,
            (number.isEmpty() ? u"Quote"_s : number) + u" - "_s + _formats.plainAmount(quote.total),
            {}, {} });
    }
    _quote->setItems(items);
    _quote->setValue(_draft.quoteId ? QVariant(*_draft.quoteId) : QVariant(QString()));
    _quoteArea->setCurrentIndex(kField);
}

// Runs every check that applies instead of stopping at the first problem, so all the messages
// appear together.
bool CreateCommissionSheet::validate()
{
    using namespace createcommissionsheet;
    const AppLocalizations l10n = AppLocalizations::of(parentWidget());
    bool valid = true;
    const auto check = [&](ui::TextField *field, CommissionFieldProblem problem) {
        field->setErrorText(problemText(problem, l10n));
        // Once false it stays false, so a later field that passes cannot hide an earlier problem.
        valid = valid && problem == CommissionFieldProblem::none;
    };
    check(_base, commissionMoneyProblem(_base->text()));
    // An amount is checked only if the rate type uses it; text left in a hidden field must not
    // block the form.
    if (_draft.usesPercentage())
        check(_percentage, commissionPercentageProblem(_percentage->text()));
    if (_draft.usesFixed())
        check(_fixed, commissionMoneyProblem(_fixed->text()));
    const bool chosen = _draft.recipientId && !_draft.recipientId->isEmpty();
    _recipient->setErrorText(chosen ? QString() : texts::requiredField(l10n));
    return valid && chosen && _companyId;
}

void CreateCommissionSheet::submit()
{
    // A second call while one is running is ignored, so one commission is not sent twice.
    if (_submitting)
        return;
    // The notes have no change handler, so they are copied here, before the body is built from the
    // draft.
    _draft.notes = _notes->text();
    if (!validate())
        return;
    // Comes after the checks, so a refused form leaves the button enabled.
    setSubmitting(true);
    const auto actions = _scope.notifier(commissionActionsProvider);
    const nlohmann::ordered_json body = manualCommissionBody(_draft);
    // The success message is shown on the sheet's parent because the sheet itself closes right
    // after.
    QWidget *report = parentWidget();
    runAction(this,
        [actions, body]() -> QCoro::Task<void> {
            // The actions and the body are captured by copy, so the request does not change if the
            // draft is edited while it runs.
            auto creating = actions->createManual(body);
            co_await std::move(creating);
        },
        { .done =
                [this, report] {
                    // Listeners hear of the new commission before the sheet closes. The submitting
                    // state is not reset on success, so the button stays disabled while closing;
                    // only a failure enables it again, with the entered values kept for another
                    // try.
                    emit created();
                    SnackBarHelper::showSuccess(
                        report, texts::commissionCreatedSuccess(AppLocalizations::of(report)));
                    close();
                },
            .failed = [this](std::exception_ptr) { setSubmitting(false); } });
}

// Changes the flag and the button together: the flag stops submit() itself, the button shows the
// user that it cannot be pressed.
void CreateCommissionSheet::setSubmitting(bool submitting)
{
    _submitting = submitting;
    _submit->setEnabled(!submitting);
}

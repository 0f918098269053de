/*
 * Builds the numbering form once and fills it again when a session with the right to edit the
 * company is found. From then on a subscription to the next numbers drives showNext, which updates
 * the badges and the lower limits that validate applies. Saving runs validate, then typed, then
 * the holder. Edits are compared with `_stored`, which moves to the typed values only after a
 * successful save. Later sessions do not refill the form, so they cannot overwrite what is being
 * typed.
 */
#include "presentation/features/settings/numbering/document_numbering_settings_screen.h"

#include "core/errors/error_messages.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/departments_discounts_numbering.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/features/settings/numbering/document_numbering_holder.h"
#include "presentation/features/settings/numbering/next_document_numbers_provider.h"
#include "presentation/features/settings/numbering/numbering_field.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/inline_message.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNumberingFormWidth = 720;

// Without a company this gives the defaults: each start 1 and the prefix "P".
DocumentNumbering numberingOf(const AuthState &session)
{
    if (!session.user || !session.user->company)
        return {};
    const AuthCompany &company = *session.user->company;
    // Filled by position, in the order DocumentNumbering declares its members. Most are plain
    // integers, so a swap would still compile.
    return { company.quoteNumberStart, company.orderNumberStart, company.invoiceNumberStart,
        company.paymentNumberStart, company.projectCodePrefix, company.projectCodeStart };
}

// A field's refusal under it; the less-than-current check only for a start the user changed,
// so that an untouched start never holds up the other fields' save.
bool checkStart(
    const AppLocalizations &l10n, ui::TextField *field, qint64 stored, std::optional<qint64> next)
{
    // Compared as numbers, so "0012" over a stored 12 is unchanged. With 5 stored and 120 as next,
    // leaving 5 passes, while 6 is refused.
    const bool changed = typedStartingNumber(field->text()) != stored;
    const std::optional<QString> error
        = startingNumberError(l10n, field->text(), changed ? next : std::nullopt);
    // An empty text takes away an earlier refusal.
    field->setErrorText(error.value_or(QString()));
    return !error;
}

} // namespace

DocumentNumberingSettingsScreen::DocumentNumberingSettingsScreen(
    state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _stored(numberingOf(scope.read(authProvider)))
{
    setObjectName(u"documentNumberingScreen"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();

    auto *body = new QWidget;
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"documentNumberingScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // buildForm also creates the fields and `_loadError`, which the connection and start() below
    // use, so it has to run first. The year is taken once here, and the previews keep it as long
    // as the page lives.
    scroll->setWidget(buildForm(userToday(scope).year()));
    _saveBar = new SaveButtonBar([this] { save(); }, false, texts::save(l10n));
    _saveBar->setObjectName(u"documentNumberingSave"_s);
    ui::column(body, theme.spacing.sm, { scroll, _saveBar })->setStretchFactor(scroll, 1);

    auto *wall = new AccessDeniedWall(scope, texts::documentNumbering(l10n), u"company.edit"_s);
    wall->setObjectName(u"documentNumberingAccessWall"_s);
    // The form is built whether or not the right is there, so start() finds its fields even when
    // the right comes later.
    auto *guard = new PermissionGuard(scope, &AuthState::mayEditCompany, body, wall);
    ui::column(this, theme.spacing.sm,
        { new SettingsScopeTitle(texts::documentNumbering, SettingsScope::company, this), guard },
        theme.spacing.page)
        ->setStretchFactor(guard, 1);

    // The result of the new load comes back through the watch set up in start().
    const auto retry = [this] { _scope.invalidate(nextDocumentNumbersProvider); };
    connect(_loadError, &ui::InlineMessage::actionTriggered, this, retry);
    // Without the right the page loads nothing: the wall is all it shows. A session found out
    // after the page opened fills the form once it grants the right.
    _session = state::listen(scope, authProvider, this,
        [this](const std::optional<AuthState> &, const AuthState &next) { start(next); });
    // Covers a session that is already there. A further call does nothing once `_numbers` is
    // active.
    start(scope.read(authProvider));
}

QWidget *DocumentNumberingSettingsScreen::buildForm(int year)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const QString hint = texts::startingNumberHint(l10n);
    const auto documentField = [&](const QString &name, const QString &label, const QString &help,
                                   const QString &prefix, int width, qint64 start) {
        ui::TextField *input
            = startingNumberInput(name + u"Start"_s, label, help, hint, QString::number(start));
        // The preview outlives this function, so prefix, year and width are captured by value,
        // unlike in the enclosing lambda.
        return new NumberingField(name, input, [prefix, year, width](const QString &typed) {
            return documentNumberPreview(prefix, year, width, typed);
        });
    };
    // Quotes are padded to five digits and the other three to four: in 2030 a start of 42 previews
    // as Q-2030-00042 for a quote and O-2030-0042 for an order.
    _quote = documentField(u"quoteNumbering"_s, texts::quotes(l10n),
        texts::docNumQuotesHelper(l10n), u"Q-"_s, 5, _stored.quoteStart);
    _order = documentField(u"orderNumbering"_s, texts::orders(l10n),
        texts::docNumOrdersHelper(l10n), u"O-"_s, 4, _stored.orderStart);
    _invoice = documentField(u"invoiceNumbering"_s, texts::invoices(l10n),
        texts::docNumInvoicesHelper(l10n), u"INV-"_s, 4, _stored.invoiceStart);
    _payment = documentField(u"paymentNumbering"_s, texts::payments(l10n),
        texts::docNumPaymentsHelper(l10n), u"PAY-"_s, 4, _stored.paymentStart);

    // Created before `_project`, whose constructor already runs the preview that reads this field.
    _prefix = new ui::TextField(texts::projectsPrefix(l10n));
    _prefix->setObjectName(u"projectPrefix"_s);
    _prefix->setHelperText(texts::docNumProjectPrefixHelper(l10n));
    _prefix->setHelperMaxLines(2);
    _prefix->setHint(u"P"_s);
    _prefix->setSuffixText(u"-"_s);
    _prefix->lineEdit()->setInputMethodHints(Qt::ImhPreferUppercase);
    // The form shows the filtered prefix, so a stored "AB-1" appears as "AB1".
    _prefix->setText(keptProjectPrefix(_stored.projectPrefix));
    _projectStart = startingNumberInput(u"projectStart"_s, texts::startingNumber(l10n),
        texts::docNumProjectStartHelper(l10n), hint, QString::number(_stored.projectStart));
    auto *projectInputs = new QWidget;
    auto *inputs = ui::row(projectInputs, theme.spacing.sm, { _prefix, _projectStart });
    // The prefix takes two fifths of the row's stretch and the number three.
    inputs->setStretch(0, 2);
    inputs->setStretch(1, 3);
    // Keeps both inputs level when the helper or error text under one is taller than under the
    // other.
    inputs->setAlignment(_prefix, Qt::AlignTop);
    inputs->setAlignment(_projectStart, Qt::AlignTop);
    _project = new NumberingField(
        u"projectNumbering"_s, _projectStart,
        [this](const QString &typed) { return projectCodePreview(_prefix->text(), typed); },
        projectInputs);
    // Connected after `_project` exists, because the handler refreshes its preview.
    connect(_prefix, &ui::TextField::textChanged, this, [this](const QString &text) {
        const QString kept = keptProjectPrefix(text);
        if (kept != text) {
            // Setting the text brings the handler round again with the filtered prefix. Filtering
            // that changes nothing, so the second run gets past this branch and does the work
            // below; "ab-" becomes "ab" and ends there.
            _prefix->setText(kept);
            return;
        }
        // The preview stands in the number field, which does not notice a change of the prefix by
        // itself.
        _project->refreshPreview();
        // Typing only ever clears this refusal; validate() is what sets it.
        if (!_prefix->errorText().isEmpty() && !kept.trimmed().isEmpty())
            _prefix->setErrorText({});
    });

    _loadError = new ui::InlineMessage;
    _loadError->setObjectName(u"documentNumberingLoadError"_s);
    _loadError->hide();
    auto *note = new InfoBanner({ .message = texts::documentNumberingNote(l10n) });
    note->setObjectName(u"documentNumberingNote"_s);

    auto *form = new QWidget;
    form->setObjectName(u"documentNumberingForm"_s);
    form->setMaximumWidth(kNumberingFormWidth);
    ui::column(form, theme.spacing.lg,
        { _loadError, _quote, _order, _invoice, _payment, _project, note },
        { 0, theme.spacing.sm, theme.spacing.lg, theme.spacing.lg })
        ->addStretch();
    // Typing in a field that shows a refusal checks the form again, so the message follows the
    // text. A field without one stays quiet until a save is tried.
    for (NumberingField *field : { _quote, _order, _invoice, _payment, _project }) {
        connect(field->field(), &ui::TextField::textChanged, this, [this, field] {
            if (!field->field()->errorText().isEmpty())
                validate();
        });
    }
    // The trailing stretch takes the width left beside the form, which keeps the form at the
    // leading edge.
    auto *page = new QWidget;
    auto *centred = new QHBoxLayout(page);
    centred->setContentsMargins({});
    centred->addWidget(form);
    centred->addStretch();
    return page;
}

void DocumentNumberingSettingsScreen::start(const AuthState &session)
{
    // An active subscription doubles as the mark that the form was already filled.
    if (_numbers.active() || !session.mayEditCompany())
        return;
    // Read again, since the session at construction may have had no company yet. Setting the texts
    // also brings the previews up to date.
    _stored = numberingOf(session);
    _quote->field()->setText(QString::number(_stored.quoteStart));
    _order->field()->setText(QString::number(_stored.orderStart));
    _invoice->field()->setText(QString::number(_stored.invoiceStart));
    _payment->field()->setText(QString::number(_stored.paymentStart));
    _prefix->setText(keptProjectPrefix(_stored.projectPrefix));
    _projectStart->setText(QString::number(_stored.projectStart));
    _numbers = state::watch(
        _scope, nextDocumentNumbersProvider, this, [this](const auto &) { showNext(); });
    // Shows the provider's present state at once, be it loading, a value or an error.
    showNext();
}

void DocumentNumberingSettingsScreen::showNext()
{
    const auto numbers = _scope.read(nextDocumentNumbersProvider);
    // On an error, numbers from an earlier load are dropped, even if the provider still holds
    // them. With none known the badges hide, and validate() checks only for a whole number from 1.
    _next = numbers.hasValue() && !numbers.hasError() ? numbers.value() : NextDocumentNumbers {};
    _loadError->setVisible(numbers.hasError());
    if (numbers.hasError()) {
        const AppLocalizations l10n = pageTexts(this);
        _loadError->showError(friendlyErrorMessage(numbers.error()), texts::retry(l10n));
    }
    _quote->setNext(_next.quote.formatted);
    _order->setNext(_next.order.formatted);
    _invoice->setNext(_next.invoice.formatted);
    _payment->setNext(_next.payment.formatted);
    _project->setNext(_next.project.formatted);
}

// The fallback to 1 does not come into play in save(), which validates first and so gets here only
// with numbers that parse.
DocumentNumbering DocumentNumberingSettingsScreen::typed() const
{
    const auto number = [](const NumberingField *field) {
        return typedStartingNumber(field->field()->text()).value_or(1);
    };
    return { number(_quote), number(_order), number(_invoice), number(_payment),
        _prefix->text().trimmed(), number(_project) };
}

bool DocumentNumberingSettingsScreen::validate()
{
    const AppLocalizations l10n = pageTexts(this);
    bool valid = checkStart(l10n, _quote->field(), _stored.quoteStart, _next.quote.nextNumber);
    // `&=` rather than `&&`: each check must run even after a refusal, because it also sets or
    // clears its own field's message.
    valid &= checkStart(l10n, _order->field(), _stored.orderStart, _next.order.nextNumber);
    valid &= checkStart(l10n, _invoice->field(), _stored.invoiceStart, _next.invoice.nextNumber);
    valid &= checkStart(l10n, _payment->field(), _stored.paymentStart, _next.payment.nextNumber);
    // No lower limit is passed for projects, so any whole number from 1 is taken here, whatever
    // next number the badge shows.
    valid &= checkStart(l10n, _projectStart, _stored.projectStart, std::nullopt);
    const bool prefixGiven = !_prefix->text().trimmed().isEmpty();
    _prefix->setErrorText(prefixGiven ? QString() : texts::fieldRequired(l10n));
    return valid && prefixGiven;
}

void DocumentNumberingSettingsScreen::save()
{
    if (!validate())
        return;
    _saveBar->setSaving(true);
    const auto holder = _scope.notifier(documentNumberingHolderProvider);
    // One snapshot is both sent and later kept as stored. What the user types while the save runs
    // therefore still counts as a change at the next save.
    const DocumentNumbering typed = this->typed();
    runAction(this, [holder, stored = _stored, typed] { return holder->save(stored, typed); },
        { .done =
                [this, typed] {
                    // The form is not refilled after a save, so the comparison base has to move
                    // here. After a failure it stays, and the next try sends the same changes
                    // again.
                    _stored = typed;
                    _saveBar->setSaving(false);
                    SnackBarHelper::showSuccess(this, texts::savedSuccessfully(pageTexts(this)));
                },
            .failed = [this](const std::exception_ptr &) { _saveBar->setSaving(false); } });
}

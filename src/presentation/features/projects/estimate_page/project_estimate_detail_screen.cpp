/*
 * Shows one estimate as a column of cards and lets the user send, accept, export, pay, edit or
 * delete it. Changes of the estimate, of financial visibility or of the palette lead to render(),
 * which draws from the provider's current value. Menu entries and taps start coroutines that write
 * through projectEstimateWritesProvider; they do not touch the shown cards, which follow the
 * watched provider. Each coroutine holds a QPointer to the screen and checks it after an await
 * before using the screen again.
 */
#include "presentation/features/projects/estimate_page/project_estimate_detail_screen.h"

#include "core/navigation/pop_or_go.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/icu_text.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/numbers/app_currency.h"
#include "core/utils/time/date_time.h"
#include "data/models/projects/project_estimate.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/clients/clickable_row.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/html/notes_dialog.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/quotes/quote_totals.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/cards/section_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/rows/detail_row.h"
#include "presentation/features/projects/estimate_page/estimate_dialogs.h"
#include "presentation/features/projects/estimate_page/estimate_values.h"
#include "presentation/features/projects/estimate_page/project_estimate_writes_holder.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/page_scroll.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEstimateLabelWidth = 120;
constexpr int kEstimateGap = 16;
// Where the validity picker starts, counted from today, for an estimate that has no validity day.
constexpr int kDefaultValidityDays = 30;
// The last day the picker is given, counted from today and not from the current validity.
constexpr int kLatestValidityDays = 730;

QString estimateDate(const DateTime &at, const AppLocalizations &l10n)
{
    // Converted to local time first, which can move the day: 23:30 UTC falls on the next day at
    // UTC+2.
    return icutext::formatSkeleton(estimateLocaleTag(l10n), u"yMd"_s, at.toLocal().toQDateTime());
}

QString estimateInstantText(const DateTime &at, const AppLocalizations &l10n)
{
    const QDateTime local = at.toLocal().toQDateTime();
    // "jm" leaves the choice of 12 or 24 hours to the locale: 2:05 PM in US English, 14:05 in
    // German.
    return icutext::formatSkeleton(estimateLocaleTag(l10n), u"yMd"_s, local) + u" "_s
        + icutext::formatSkeleton(estimateLocaleTag(l10n), u"jm"_s, local);
}

QVBoxLayout *estimateColumn(QWidget *holder, int spacing = 8)
{
    // The layout installs itself on `holder`, which must not have one yet. The margins are zero,
    // so a caller that wants some sets them afterwards, as body() does.
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QLabel *estimateLabel(const QString &text, const QString &name = {})
{
    auto *label = new QLabel(text);
    // Titles and descriptions come from the estimate's data; as plain text, any markup in them
    // shows as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

SectionCard *estimateCard(QWidget *child, const QString &title, const QString &name)
{
    auto *card = new SectionCard({ .child = child, .title = title });
    card->setObjectName(name);
    return card;
}

/// Runs `change` and reports a failure in the one failure text.
template <typename Work> void runEstimateChange(QWidget *owner, Work work)
{
    // std::function needs a copyable callable. The lambdas passed in capture the estimate by
    // value, because the reference they are made from need not last as long as the coroutine
    // waits.
    runAction(owner, std::function<QCoro::Task<void>()>(std::move(work)));
}

} // namespace

ProjectEstimateDetailScreen::ProjectEstimateDetailScreen(
    state::Scope &scope, QString estimateId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _estimateId(std::move(estimateId))
    , _area(new HolderArea(u"estimateLoad"_s))
{
    setObjectName(u"estimateDetailScreen"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Has to come before anything that can call render(): titleBar() sets _title and _menu, which
    // render() uses without a null check.
    layout->addWidget(titleBar());
    layout->addWidget(_area, 1);
    _estimate = state::watch(scope, projectEstimateDetailProvider(_estimateId), this,
        [this](const auto &) { render(); });
    // The cards hold finished amount texts, so a change of visibility reaches them only through a
    // new render().
    _visibility = state::watch(
        scope, financialVisibilityProvider, this, [this](const auto &) { render(); });
    // Draws the first state explicitly, whatever the provider holds by now, rather than waiting
    // for a change.
    render();
}

void ProjectEstimateDetailScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Several palette changes may arrive before the queued call runs; the flag folds them into one
    // redraw.
    if (event->type() != QEvent::PaletteChange || _restylePending)
        return;
    _restylePending = true;
    // Queued, so the cards are replaced after the current event has been handled and not in the
    // middle of it. With `this` as context, the call is dropped if the screen is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before render(), so that a palette change arriving during the redraw can
            // queue another one.
            _restylePending = false;
            render();
        },
        Qt::QueuedConnection);
}

QWidget *ProjectEstimateDetailScreen::titleBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(
        kEstimateGap, ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm);
    _title = new QLabel(texts::projectEstimate(pageTexts(parentWidget())));
    _title->setObjectName(u"estimateDetailTitle"_s);
    _title->setTextFormat(Qt::PlainText);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(_title, 1);
    _menu = new ui::IconButton(u"more_vert"_s);
    _menu->setObjectName(u"estimateDetailMenu"_s);
    // Hidden until render() finds an estimate, since the menu's entries act on a loaded one.
    _menu->hide();
    connect(_menu, &ui::IconButton::clicked, this, &ProjectEstimateDetailScreen::openMenu);
    row->addWidget(_menu);
    return bar;
}

void ProjectEstimateDetailScreen::render()
{
    const auto estimate = _scope.read(projectEstimateDetailProvider(_estimateId));
    // A value that comes together with an error does not count as shown: the menu goes and the
    // title returns to the general one.
    const bool shown = estimate.hasValue() && !estimate.hasError();
    _menu->setVisible(shown);
    _title->setText(
        shown ? estimateTitle(estimate.value()) : texts::projectEstimate(pageTexts(this)));
    // Retrying only drops the provider's state; the new result comes back through the watch set up
    // in the constructor.
    const auto retry = [this] { _scope.invalidate(projectEstimateDetailProvider(_estimateId)); };
    _area->show<ProjectEstimate>(
        estimate, retry, [this](const ProjectEstimate &loaded) { return body(loaded); });
}

QWidget *ProjectEstimateDetailScreen::body(const ProjectEstimate &estimate)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"estimateDetailScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    QVBoxLayout *cards = estimateColumn(page, kEstimateGap);
    // Replaces the zero margins of estimateColumn(). The top stays at 0, directly below the title
    // bar.
    cards->setContentsMargins(kEstimateGap, 0, kEstimateGap, kEstimateGap);
    cards->addWidget(headerCard(estimate));
    cards->addWidget(linesCard(estimate));
    cards->addWidget(totalsCard(estimate));
    // The only card that may be missing; the others always return a widget.
    if (QWidget *notes = notesCard(estimate))
        cards->addWidget(notes);
    cards->addWidget(detailsCard(estimate));
    // Takes up the spare height, so that on a tall window the cards stay together at the top.
    cards->addStretch(1);
    ui::setScrolledPage(scroll, page);
    return scroll;
}

QString ProjectEstimateDetailScreen::money(const ProjectEstimate &estimate, double amount) const
{
    // The amounts on the cards all pass through here, so currency, locale and visibility are
    // settled in one place. The visibility is read once per call, and the formatted text does not
    // follow later changes by itself.
    const QuoteMoneyFormat format { .currency = estimate.currency,
        .localeTag = estimateLocaleTag(pageTexts(this)),
        .visible = _scope.read(financialVisibilityProvider) };
    return format(amount);
}

QWidget *ProjectEstimateDetailScreen::headerCard(const ProjectEstimate &estimate)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *rows = estimateColumn(content);
    auto *head = new QHBoxLayout;
    QLabel *title = estimateLabel(estimateTitle(estimate), u"estimateHeaderTitle"_s);
    title->setFont(theme.font(theme.text.headlineSmall.withWeight(700)));
    head->addWidget(title, 1);
    const EstimateStatusLook look = estimateStatusLook(estimate.status, l10n);
    auto *badge
        = new StatusBadge({ .label = look.label, .variant = look.variant, .uppercase = true });
    badge->setObjectName(u"estimateStatusBadge"_s);
    head->addWidget(badge, 0, Qt::AlignVCenter);
    rows->addLayout(head);
    // The row appears only with a QuickBooks id on the estimate; an empty id counts as none.
    if (estimate.quickbooksEstimateId && !estimate.quickbooksEstimateId->isEmpty()) {
        auto *exported = new QHBoxLayout;
        exported->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        exported->addWidget(new IconView(u"cloud_done"_s, 16, theme.colors.primary));
        QLabel *text = estimateLabel(texts::exportToQuickBooks(l10n), u"estimateQuickBooks"_s);
        text->setFont(theme.font(theme.text.bodySmall));
        keepAccentText(text, theme.colors.primary);
        exported->addWidget(text, 1);
        rows->addLayout(exported);
    }
    return estimateCard(content, {}, u"estimateHeaderCard"_s);
}

QWidget *ProjectEstimateDetailScreen::linesCard(const ProjectEstimate &estimate)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *rows = estimateColumn(content);
    // With no lines the loop below adds nothing, so this text keeps the card from being blank.
    if (estimate.lineItems.isEmpty()) {
        QLabel *none = estimateLabel(texts::noItemsFound(l10n), u"estimateNoLines"_s);
        keepMutedText(none);
        rows->addWidget(none);
    }
    int index = 0;
    for (const OpaqueJson &line : estimate.lineItems) {
        auto *row = new QWidget;
        // The rows are named by position, estimateLine0, estimateLine1 and so on; the names inside
        // a row repeat from line to line.
        row->setObjectName(u"estimateLine"_s + QString::number(index++));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *left = new QVBoxLayout;
        left->setSpacing(ui::theme().spacing.xxs);
        const nlohmann::ordered_json &description = line.at("description");
        // Calling get<std::string>() on a value that is not a string throws, so a null or numeric
        // description shows the general word instead.
        left->addWidget(estimateLabel(description.is_string()
                ? QString::fromStdString(description.get<std::string>())
                : texts::description(l10n),
            u"estimateLineDescription"_s));
        // A quantity of 3 at 2.5 reads "3 × " and the formatted 2.5. The amount on the right comes
        // from estimateLineTotal(), so it can differ from this product when the line has its own
        // total.
        QLabel *detail = estimateLabel(estimateLineQuantityText(line) + u" × "_s
                + money(estimate, estimateLineUnitPrice(line)),
            u"estimateLineDetail"_s);
        detail->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(detail);
        left->addWidget(detail);
        layout->addLayout(left, 1);
        QLabel *total
            = estimateLabel(money(estimate, estimateLineTotal(line)), u"estimateLineTotal"_s);
        // The amount stays on one line; the left column takes the remaining width and wraps.
        total->setWordWrap(false);
        total->setFont(theme.font(theme.text.bodyMedium.withWeight(600)));
        layout->addWidget(total);
        rows->addWidget(row);
    }
    return estimateCard(content, texts::lineItems(l10n), u"estimateLinesCard"_s);
}

QWidget *ProjectEstimateDetailScreen::totalsCard(const ProjectEstimate &estimate)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    QVBoxLayout *rows = estimateColumn(content);
    // Captures by reference, which holds because the lambda is used only within this call.
    const auto row = [&](const QString &label, double amount, const QString &name) {
        auto *line = new DetailRow(label, money(estimate, amount), kEstimateLabelWidth);
        line->setObjectName(name);
        return line;
    };
    // Subtotal, tax and total are the estimate's own figures, not sums over the lines shown above.
    rows->addWidget(row(texts::subtotal(l10n), estimate.subtotal, u"estimateSubtotal"_s));
    rows->addWidget(row(texts::tax(l10n), estimate.tax, u"estimateTax"_s));
    rows->addWidget(new ui::Divider);
    auto *total = new DetailRow(texts::total(l10n), money(estimate, estimate.total),
        kEstimateLabelWidth, theme.colors.primary, 700);
    total->setObjectName(u"estimateTotal"_s);
    rows->addWidget(total);
    return estimateCard(content, {}, u"estimateTotalsCard"_s);
}

QWidget *ProjectEstimateDetailScreen::notesCard(const ProjectEstimate &estimate)
{
    const bool converted = estimate.status == u"converted";
    const QString notes = estimate.notes.value_or(QString()).trimmed();
    // A converted estimate offers no editing here, so without notes there is nothing to show and
    // body() leaves the card out. Notes made up of blanks count as none.
    if (converted && notes.isEmpty())
        return nullptr;
    const AppLocalizations l10n = pageTexts(this);
    QWidget *shown = nullptr;
    if (!notes.isEmpty()) {
        // The trimmed copy only decides whether there are notes; the view gets them as stored.
        shown = new NoteText(*estimate.notes);
    } else {
        // Muted rather than faded: a faded on-surface text is too faint to read.
        QLabel *placeholder = estimateLabel(texts::addNotes(l10n));
        keepMutedText(placeholder);
        shown = placeholder;
    }
    shown->setObjectName(u"estimateNotes"_s);
    QWidget *content = shown;
    if (!converted) {
        // The handler keeps its own copy of the estimate, since the reference passed in need not
        // outlive this call.
        auto *tappable = new ClickableRow([this, estimate] { quickEditNotes(estimate); });
        tappable->setObjectName(u"estimateNotesEdit"_s);
        // Adding the text to the row's layout also makes the row its parent, so the two are
        // deleted together.
        estimateColumn(tappable)->addWidget(shown);
        content = tappable;
    }
    return estimateCard(content, texts::notes(l10n), u"estimateNotesCard"_s);
}

QWidget *ProjectEstimateDetailScreen::detailsCard(const ProjectEstimate &estimate)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *content = new QWidget;
    QVBoxLayout *rows = estimateColumn(content);
    if (estimate.validUntil) {
        auto *validity = new DetailRow(
            texts::validUntil(l10n), estimateDate(*estimate.validUntil, l10n), kEstimateLabelWidth);
        validity->setObjectName(u"estimateValidUntil"_s);
        // Once converted, the day is read-only: the same row goes in without the tappable one
        // around it.
        if (estimate.status == u"converted") {
            rows->addWidget(validity);
        } else {
            auto *tappable = new ClickableRow([this, estimate] { quickEditValidUntil(estimate); });
            tappable->setObjectName(u"estimateValidUntilEdit"_s);
            estimateColumn(tappable)->addWidget(validity);
            rows->addWidget(tappable);
        }
    }
    // An instant that is not set gets no row, so an estimate neither sent nor accepted shows just
    // its creation, if known.
    const auto instantRow = [&](const QString &label, const std::optional<DateTime> &at) {
        if (at)
            rows->addWidget(
                new DetailRow(label, estimateInstantText(*at, l10n), kEstimateLabelWidth));
    };
    instantRow(texts::sent(l10n), estimate.sentAt);
    instantRow(texts::statusAccepted(l10n), estimate.acceptedAt);
    instantRow(texts::created(l10n), estimate.createdAt);
    return estimateCard(content, texts::details(l10n), u"estimateDetailsCard"_s);
}

void ProjectEstimateDetailScreen::openMenu()
{
    // Read at the click instead of being captured with the button, which is made once and outlives
    // many renders.
    const auto estimate = _scope.read(projectEstimateDetailProvider(_estimateId));
    if (!estimate.hasValue())
        return;
    // A copy, so the action works on the estimate the menu was opened for, even if the provider
    // has a newer one by then.
    const ProjectEstimate current = estimate.value();
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"estimateDetailMenuPopup"_s);
    menu.addItem(u"send"_s, texts::send(l10n), u"send"_s);
    menu.addItem(u"check_circle"_s, texts::accept(l10n), u"accept"_s);
    menu.addItem(u"cloud_upload"_s, texts::exportToQuickBooks(l10n), u"qb"_s);
    menu.addItem(u"payments"_s, texts::recordPayment(l10n), u"payment"_s);
    // Only deletion depends on the status; the four entries above are offered for a converted
    // estimate too.
    if (current.status != u"converted") {
        menu.addSeparator();
        menu.addDestructiveItem(u"delete"_s, texts::deleteProjectEstimate(l10n), u"delete"_s);
    }
    const QPointer<ProjectEstimateDetailScreen> alive(this);
    // The point is the button's lower left corner in screen coordinates, so the menu opens right
    // below it.
    const auto chosen = menu.choose(_menu->mapToGlobal(QPoint(0, _menu->height())));
    if (alive && chosen)
        handleAction(chosen->toString(), current);
}

void ProjectEstimateDetailScreen::handleAction(
    const QString &value, const ProjectEstimate &estimate)
{
    // Payment and deletion ask the user first and start coroutines of their own, so they leave
    // before the shared path for direct writes.
    if (value == u"payment") {
        showPaymentDialog(estimate);
        return;
    }
    if (value == u"delete") {
        confirmDelete(estimate);
        return;
    }
    // The remaining values write at once and share one success text. A value that matches none of
    // them ends the coroutine without a message.
    runEstimateChange(this, [this, value, estimate]() -> QCoro::Task<void> {
        const QPointer<ProjectEstimateDetailScreen> self(this);
        const auto writes = _scope.notifier(projectEstimateWritesProvider);
        if (value == u"send")
            co_await writes->send(estimate.id);
        else if (value == u"accept")
            co_await writes->accept(estimate.id);
        else if (value == u"qb")
            co_await writes->exportToQuickBooks(estimate.id);
        else
            co_return;
        // Reached only when the write completed: one that throws leaves the coroutine at its
        // co_await, past the success text.
        if (!self)
            co_return;
        SnackBarHelper::showSuccess(this, texts::savedSuccessfully(pageTexts(this)));
    });
}

void ProjectEstimateDetailScreen::confirmDelete(const ProjectEstimate &estimate)
{
    runEstimateChange(this, [this, estimate]() -> QCoro::Task<void> {
        const QPointer<ProjectEstimateDetailScreen> self(this);
        // Fetched before the question, so the same texts serve the dialog and the message after
        // the deletion.
        const AppLocalizations l10n = pageTexts(this);
        const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(this,
            texts::deleteProjectEstimate(l10n), texts::confirmDeleteProjectEstimate(l10n),
            ConfirmationDialog::softDeleteOptions(this));
        // The answer is an optional bool, and comparing with true turns down both an explicit no
        // and a dialog closed without an answer.
        if (confirmed != true || !self)
            co_return;
        const auto writes = _scope.notifier(projectEstimateWritesProvider);
        co_await writes->remove(estimate.id);
        if (!self)
            co_return;
        SnackBarHelper::showSuccess(this, texts::deletedSuccessfully(l10n));
        // Leaving comes last, because the message above still needs this screen as its context.
        popOrGo(this, locationOf(routeids::projects));
    });
}

void ProjectEstimateDetailScreen::showPaymentDialog(const ProjectEstimate &estimate)
{
    runEstimateChange(this, [this, estimate]() -> QCoro::Task<void> {
        const QPointer<ProjectEstimateDetailScreen> self(this);
        const AppLocalizations l10n = pageTexts(this);
        const AppCurrency known = AppCurrency::fromCode(estimate.currency);
        // The lookup may return a currency other than the one asked for. Comparing the codes
        // catches that, and the estimate's own code then stands in for the symbol instead of a
        // wrong one.
        const QString symbol
            = known.code() == estimate.currency ? known.symbol() : estimate.currency;
        const std::optional<EstimatePaymentAnswer> answer
            = co_await askEstimatePayment(this, _scope, estimate.currency, estimate.total, symbol);
        // A cancelled dialog and an amount of zero or less end quietly. This comes before the
        // check of the method, so an empty amount without a method brings up no error.
        if (!answer || !self || answer->amount <= 0)
            co_return;
        if (!answer->method) {
            SnackBarHelper::showError(this, texts::pleaseSelectPaymentMethod(l10n));
            co_return;
        }
        // The day comes from the user's clock in the scope, not straight from the system's. An
        // empty reference is passed on as absent, so no blank one is recorded.
        const EstimatePayment payment { .estimateId = estimate.id,
            .amount = answer->amount,
            .paymentMethod = answer->method->name,
            .paymentDate = DateTime::fromQDateTime(userNow(_scope)).toLocal(),
            .referenceNumber
            = answer->reference.isEmpty() ? std::nullopt : std::optional(answer->reference) };
        const auto writes = _scope.notifier(projectEstimateWritesProvider);
        co_await writes->recordPayment(payment);
        if (!self)
            co_return;
        SnackBarHelper::showSuccess(this, texts::savedSuccessfully(l10n));
    });
}

void ProjectEstimateDetailScreen::quickEditNotes(const ProjectEstimate &estimate)
{
    runEstimateChange(this, [this, estimate]() -> QCoro::Task<void> {
        const QPointer<ProjectEstimateDetailScreen> self(this);
        // Trimmed once and used both as the starting text and for the comparison below, so
        // confirming the text unchanged writes nothing.
        const QString before = estimate.notes.value_or(QString()).trimmed();
        const std::optional<QString> after
            = co_await askNotes(this, before, { .name = u"estimateNotes"_s });
        if (!after || *after == before || !self)
            co_return;
        const auto writes = _scope.notifier(projectEstimateWritesProvider);
        // nlohmann reads a braced list of pairs that start with a string as an object, so this is
        // {"notes": "…"}. Only this field is patched; clearing the notes sends an empty string,
        // not null.
        const nlohmann::ordered_json fields { { "notes", after->toStdString() } };
        co_await writes->patch(estimate.id, fields);
        if (!self)
            co_return;
        SnackBarHelper::showSuccess(this, texts::notesUpdated(pageTexts(this)));
    });
}

void ProjectEstimateDetailScreen::quickEditValidUntil(const ProjectEstimate &estimate)
{
    runEstimateChange(this, [this, estimate]() -> QCoro::Task<void> {
        const QPointer<ProjectEstimateDetailScreen> self(this);
        // Today by the user's clock, which serves as the lower limit and as the base for the
        // default and the last day.
        const QDate today = userToday(_scope);
        const std::optional<QDate> current = estimate.validUntil
            ? std::optional(estimate.validUntil->toLocal().toQDateTime().date())
            : std::nullopt;
        // The start must not lie before the range, which begins today. A validity that ran out six
        // days ago starts at today, one ten days ahead stays as it is, and none at all starts 30
        // days from now.
        const QDate initial
            = std::max(current.value_or(today.addDays(kDefaultValidityDays)), today);
        const std::optional<QDate> picked = co_await askEstimateValidity(
            this, initial, today, today.addDays(kLatestValidityDays));
        // Picking the day already set writes nothing. After a lapsed validity, confirming today is
        // a change, because the comparison uses the stored day and not the one the picker started
        // from.
        if (!picked || !self || (current && *current == *picked))
            co_return;
        const auto writes = _scope.notifier(projectEstimateWritesProvider);
        // Sent as a bare day in ISO form, year-month-day, with neither time nor zone.
        const nlohmann::ordered_json fields { { "valid_until",
            picked->toString(Qt::ISODate).toStdString() } };
        co_await writes->patch(estimate.id, fields);
        if (!self)
            co_return;
        SnackBarHelper::showSuccess(this, texts::changesSavedSuccess(pageTexts(this)));
    });
}

/*
 * Shows a quote's approval history as a list that is rebuilt from scratch on each change. The card
 * watches the history provider for its quote id, and each notice runs render(), which empties the
 * list and then draws one of four states: an error, a loader, a line saying there is no history,
 * or the entries. Each entry is built by quoteHistoryEntry(), which takes its colour, icon and
 * fallback label from quoteHistoryLook(). The header is built once and is not touched by render().
 */
#include "presentation/features/quotes/quote_page/activity/quote_history_card.h"

#include "core/errors/error_messages.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "core/utils/time/date_format_context.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/pipeline_contract_dashboard_quickbooks_texts.h"
#include "l10n/texts/project_client_sections.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/features/quotes/quote_page/quote_rounded_box.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/divider.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

QuoteHistoryLook quoteHistoryLook(const AppLocalizations &l10n, ApprovalAction action)
{
    using namespace fixedcolors;
    // There is no default, so a compiler with switch warnings on can point out an action that was
    // added to the enum but not here.
    switch (action) {
    case ApprovalAction::Created:
        return { texts::approvalCreated(l10n), QColor(kGrey500), u"add_circle_outline"_s };
    case ApprovalAction::Submitted:
        return { texts::submittedForApproval(l10n), QColor(kBlue500), u"send"_s };
    case ApprovalAction::Approved:
        return { texts::approved(l10n), QColor(kGreen500), u"check_circle"_s };
    case ApprovalAction::Rejected:
        return { texts::statusRejected(l10n), QColor(kRed500), u"cancel"_s };
    case ApprovalAction::RevisionRequested:
        return { texts::revisionRequested(l10n), QColor(kOrange500), u"edit_note"_s };
    case ApprovalAction::Sent:
        return { texts::sentByEmail(l10n), QColor(kIndigo500), u"email"_s };
    case ApprovalAction::Resent:
        return { texts::resentByEmail(l10n), QColor(kIndigo500), u"forward_to_inbox"_s };
    case ApprovalAction::AcceptedByClient:
        return { texts::acceptedByClient(l10n), QColor(kGreen500), u"thumb_up"_s };
    case ApprovalAction::RejectedByClient:
        return { texts::rejectedByClient(l10n), QColor(kRed500), u"thumb_down"_s };
    case ApprovalAction::Viewed:
        return { texts::viewed(l10n), QColor(kTeal500), u"visibility"_s };
    case ApprovalAction::FollowUpSent:
        return { texts::followUpSent(l10n), QColor(kPurple500), u"notifications_active"_s };
    case ApprovalAction::Expired:
        return { texts::expired(l10n), QColor(kGrey500), u"timer_off"_s };
    case ApprovalAction::ConvertedToOrder:
        return { texts::convertedToOrder(l10n), QColor(kAmber500), u"shopping_cart"_s };
    }
    // Reached only by a value outside the cases above; it gives an empty label, an invalid colour
    // and an empty icon name.
    return {};
}

// The scope is held by reference and read again on each render, so it must outlive the card.
QuoteHistoryCard::QuoteHistoryCard(state::Scope &scope, QString quoteId, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _scope(scope)
    , _quoteId(std::move(quoteId))
{
    setObjectName(u"quoteHistoryCard"_s);
    auto *header = new QHBoxLayout;
    header->addWidget(new IconView(u"history"_s, 20, ui::theme().colors.primary));
    auto *title = new QLabel(texts::approvalHistory(pageTexts(this)));
    title->setFont(ui::theme().font(ui::theme().text.titleMedium.withWeight(700)));
    header->addWidget(title, 1);
    contentLayout()->addLayout(header);
    // The entries get a widget of their own, so render() can empty its layout without touching the
    // header.
    auto *entries = new QWidget;
    _entries = new QVBoxLayout(entries);
    _entries->setContentsMargins(0, ui::theme().spacing.sm, 0, 0);
    contentLayout()->addWidget(entries);
    // Set up after _entries exists, since the callback renders into it. The callback ignores the
    // value passed and lets render() read the provider, so the first and later fills take the same
    // path.
    _history = state::watch(
        scope, quoteApprovalHistoryProvider(_quoteId), this, [this](const auto &) { render(); });
    render();
}

void QuoteHistoryCard::render()
{
    // Taking index 0 moves the remaining items up, and takeAt() returns null once the layout is
    // empty, which ends the loop.
    while (QLayoutItem *item = _entries->takeAt(0)) {
        if (QWidget *widget = item->widget())
            widget->deleteLater();
        // takeAt() hands the item to the caller, and deleting it does not delete its widget. The
        // widget goes through deleteLater() instead, so that an event still being handled in it
        // can finish.
        delete item;
    }
    const AppLocalizations l10n = pageTexts(this);
    const auto history = _scope.read(quoteApprovalHistoryProvider(_quoteId));
    // An error counts only while there is no value: if a reload fails but an earlier history is
    // still held, its entries stay on show.
    if (!history.hasValue() && history.hasError()) {
        auto *failure = new QLabel(
            texts::errorLoadingHistory(l10n) + u": "_s + friendlyErrorMessage(history.error()));
        failure->setWordWrap(true);
        keepTextColor(failure, [] { return ui::theme().colors.error; });
        _entries->addWidget(failure, 0, Qt::AlignHCenter);
        return;
    }
    // Neither a value nor an error means the history is still loading.
    if (!history.hasValue()) {
        _entries->addWidget(new AppLoader(24), 0, Qt::AlignHCenter);
        return;
    }
    if (history.value().isEmpty()) {
        auto *none = new QLabel(texts::noApprovalHistory(l10n));
        keepMutedText(none);
        _entries->addWidget(none, 0, Qt::AlignHCenter);
        return;
    }
    // Dividers go between entries only, so three entries get two.
    bool first = true;
    for (const QuoteApprovalHistory &entry : history.value()) {
        if (!first)
            _entries->addWidget(new ui::Divider);
        first = false;
        _entries->addWidget(quoteHistoryEntry(entry, l10n));
    }
}

namespace {

// Who acted, by the kind of actor the backend logged.
QString actorIcon(ActorType type)
{
    // User leaves the switch for the shared return, which also covers a value outside the named
    // cases.
    switch (type) {
    case ActorType::Client:
        return u"business"_s;
    case ActorType::System:
        return u"settings"_s;
    case ActorType::User:
        break;
    }
    return u"person"_s;
}

QWidget *historyDetailRow(const QString &icon, QWidget *text)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.xs);
    row->addWidget(new IconView(icon, 14, ui::theme().colors.onSurfaceVariant));
    row->addWidget(text, 1);
    auto *holder = new QWidget;
    row->setContentsMargins(0, 0, 0, 0);
    // The widgets were added while the layout had no parent; setLayout() is what makes them
    // children of holder.
    holder->setLayout(row);
    return holder;
}

// The step's icon in a round badge of its colour.
QWidget *actionBadge(const QuoteHistoryLook &look)
{
    // Copied so that the two functions given to the badge do not refer to look, a local of
    // quoteHistoryEntry() that is gone once that returns.
    const QColor color = look.color;
    auto *badge = new PillLabel(
        [color] { return ui::withAlpha(color, 0.1); }, [color] { return readableAccent(color); });
    badge->setFixedSize(32, 32);
    badge->setAlignment(Qt::AlignCenter);
    // An 18 pixel icon centred in the 32 pixel badge leaves 7 on each side.
    badge->setPixmap(ui::icon(look.icon, readableAccent(color), 18).pixmap(18, 18));
    return badge;
}

} // namespace

// The row comes back without a parent, so the caller owns it until it goes into a layout, as in
// render(). Optional parts that are missing are left out whole rather than shown blank.
QWidget *quoteHistoryEntry(const QuoteApprovalHistory &entry, const AppLocalizations &l10n)
{
    const QuoteHistoryLook look = quoteHistoryLook(l10n, entry.action);
    auto *row = new QWidget;
    row->setObjectName(u"quoteHistoryEntry"_s);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, ui::theme().spacing.sm, 0, ui::theme().spacing.sm);
    line->setSpacing(ui::theme().spacing.md);
    line->addWidget(actionBadge(look), 0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xxs);
    auto *top = new QHBoxLayout;
    // A label stored on the entry wins over the catalogue's; the badge's colour and icon still
    // come from the action.
    auto *label = new QLabel(entry.actionLabel.value_or(look.label));
    label->setObjectName(u"quoteHistoryLabel"_s);
    // The label may be stored text, and as plain text any markup in it shows as typed instead of
    // being taken for rich text. The actor, follow-up number and comment below are treated the
    // same way.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(ui::theme().text.bodyMedium.withWeight(700)));
    top->addWidget(label, 1);
    if (entry.createdAt) {
        const QDateTime at = entry.createdAt->toQDateTime();
        auto *when
            = new QLabel(DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() })
                             .formatDateTime(at));
        when->setFont(ui::theme().font(ui::theme().text.bodySmall));
        keepMutedText(when);
        top->addWidget(when);
    }
    column->addLayout(top);
    // A missing and an empty actorName count alike: both fall back to the user's name, and with
    // neither the line is left out.
    const bool named = entry.actorName && !entry.actorName->isEmpty();
    const QString actor = named ? *entry.actorName : (entry.user ? entry.user->name : QString());
    if (!actor.isEmpty()) {
        auto *by = new QLabel(texts::byActor(l10n, actor));
        by->setObjectName(u"quoteHistoryActor"_s);
        by->setTextFormat(Qt::PlainText);
        keepMutedText(by);
        // The icon goes with a logged actor name only; a name taken from the user stands without
        // one.
        column->addWidget(named ? historyDetailRow(actorIcon(entry.actorType), by) : by);
    }
    if (entry.recipientEmail && !entry.recipientEmail->isEmpty()) {
        auto *to = new ElidedLine(*entry.recipientEmail);
        to->setObjectName(u"quoteHistoryRecipient"_s);
        keepTextColor(to, [] { return ui::theme().colors.primary; });
        column->addWidget(historyDetailRow(u"email"_s, to));
    }
    if (entry.metadata && entry.metadata->isObject()) {
        // A missing key reads as null here, so it is skipped just like a stored null.
        const Json &number = entry.metadata->json().value("follow_up_number", Json());
        if (!number.is_null()) {
            auto *followUp = new QLabel(texts::followUpNumber(l10n, jsonio::textForm(number)));
            followUp->setObjectName(u"quoteHistoryFollowUp"_s);
            followUp->setTextFormat(Qt::PlainText);
            QFont italic = ui::theme().font(ui::theme().text.bodySmall);
            italic.setItalic(true);
            followUp->setFont(italic);
            keepMutedText(followUp);
            column->addWidget(followUp);
        }
    }
    if (entry.comment && !entry.comment->isEmpty()) {
        auto *box = new QuoteRoundedBox([] {
            return QuoteRoundedBox::Look { ui::theme().colors.surfaceContainerHighest, {} };
        });
        auto *inside = new QVBoxLayout(box);
        inside->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xs,
            ui::theme().spacing.sm, ui::theme().spacing.xs);
        auto *comment = new QLabel(*entry.comment);
        comment->setObjectName(u"quoteHistoryComment"_s);
        comment->setTextFormat(Qt::PlainText);
        comment->setWordWrap(true);
        comment->setFont(ui::theme().font(ui::theme().text.bodySmall));
        inside->addWidget(comment);
        column->addWidget(box);
    }
    // The column takes all the spare width, which puts the times at the right edge of the row.
    line->addLayout(column, 1);
    return row;
}

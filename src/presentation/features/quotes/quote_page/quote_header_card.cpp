/*
 * Stacks a quote's identity, validity, sending details, follow-ups and the client's answer as
 * blocks in one outlined card. The constructor decides which blocks exist, and each builder makes
 * its block from the quote and the stored options, which bring the time zone, the narrow flag and
 * the callbacks for taps. Some builders read optional fields without testing them and rely on the
 * caller's condition, so a condition and its builder have to change together. Nothing here updates
 * a built block: a changed quote needs a new card.
 */
#include "presentation/features/quotes/quote_page/quote_header_card.h"

#include "template_text/qstring_text.h"

#include "core/services/date_time_format_extension.h"
#include "core/theme/fixed_colors.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/quotes/quote_status_badge.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/quickbooks_only_badge.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/quotes/quote_page/activity/quote_view_tracker.h"
#include "presentation/features/quotes/quote_page/decisions/quote_acceptance.h"
#include "presentation/features/quotes/quote_page/quote_rounded_box.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Answers both whether the date can be tapped and whether its block appears without a date. An
// expired quote counts, so its date can be moved; an accepted one shows its date, if it has one,
// as plain text.
bool validityEditable(QuoteStatus status)
{
    return status == QuoteStatus::Draft || status == QuoteStatus::Sent
        || status == QuoteStatus::Expired;
}

/// A card whose whole face is one tap target.
ui::Card *tapTarget(const std::function<void()> &onTap, ui::Card::Variant variant)
{
    auto *card = new ui::Card(variant);
    // An empty function leaves the card inert, which is how a read-only date is made. The card is
    // also the connection's context, so the handler goes away with it.
    if (onTap) {
        card->setClickable(true);
        QObject::connect(card, &ui::Card::clicked, card, onTap);
    }
    return card;
}

QLabel *mutedText(const QString &text)
{
    auto *label = new QLabel(text);
    keepMutedText(label);
    return label;
}

/// A line of the acceptance box: the muted label and its value in bold, named `name` when given.
QHBoxLayout *labelledLine(const QString &label, const QString &value, const QString &name)
{
    auto *line = new QHBoxLayout;
    line->setSpacing(ui::theme().spacing.xs);
    line->addWidget(mutedText(label + u":"_s), 0, Qt::AlignTop);
    auto *shown = new QLabel(value);
    // Names and notes are shown exactly as typed: "<b>yes</b>" keeps its tags on screen instead of
    // turning bold.
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    QFont bold = shown->font();
    bold.setBold(true);
    shown->setFont(bold);
    if (!name.isEmpty())
        shown->setObjectName(name);
    // The value takes the width left by its label and wraps inside it. It is item 1 of the line,
    // an index acceptanceBox relies on when it changes this stretch.
    line->addWidget(shown, 1);
    return line;
}

/// The internal approval's state under the quote's status.
StatusBadge *approvalStatusChip(const AppLocalizations &l10n, QuoteApprovalStatus status)
{
    using namespace fixedcolors;
    StatusBadgeOptions options { .size = BadgeSize::small };
    switch (status) {
    case QuoteApprovalStatus::Pending:
        options.label = texts::pending(l10n);
        options.icon = u"hourglass_empty"_s;
        options.color = QColor(kOrange500);
        break;
    case QuoteApprovalStatus::Approved:
        options.label = texts::approved(l10n);
        options.icon = u"check_circle"_s;
        options.color = QColor(kGreen500);
        break;
    case QuoteApprovalStatus::Rejected:
        options.label = texts::statusRejected(l10n);
        options.icon = u"cancel"_s;
        options.color = QColor(kRed500);
        break;
    }
    auto *chip = new StatusBadge(options);
    chip->setObjectName(u"quoteApprovalStatus"_s);
    return chip;
}

// Takes language and country from the page's texts, so dates read in the same language as the
// labels beside them.
DateFormatContext dateContext(const AppLocalizations &l10n)
{
    return DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() });
}

} // namespace

// The options are stored before the body runs, as every builder called from it reads them. The
// order of the calls is the order of the blocks from top to bottom.
QuoteHeaderCard::QuoteHeaderCard(const Quote &quote, QuoteHeaderOptions options, QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _options(std::move(options))
{
    setObjectName(u"quoteHeaderCard"_s);
    contentLayout()->setSpacing(ui::theme().spacing.md);
    contentLayout()->addWidget(identityRow(quote));
    // A wide card has this row in every case because it also carries the currency. On a narrow
    // card an accepted quote without a date would get an empty row, so none is added.
    const bool hasValidity = quote.validUntil || validityEditable(quote.status);
    if (hasValidity || !_options.narrow)
        contentLayout()->addWidget(validityRow(quote));
    // Tests the time of sending, not the status, so the box stays after the client has answered.
    // sentBox reads `sentAt` unchecked and depends on this.
    if (quote.sentAt)
        contentLayout()->addWidget(sentBox(quote));
    // Follow-ups belong to a quote still waiting for an answer; with any other status the row is
    // left out.
    if (quote.status == QuoteStatus::Sent)
        contentLayout()->addWidget(
            new QuoteFollowUpRow(quote, _options.timeZone, _options.setFollowUpsStopped, this));
    // acceptanceBox reads `acceptedAt` unchecked unless the quote is rejected, so this condition
    // must hold for no other quote that lacks it.
    if (quoteAcceptanceShown(quote))
        contentLayout()->addWidget(acceptanceBox(quote));
}

// Three parts side by side: an icon tile on wide cards, the column of texts, and the status chips.
QWidget *QuoteHeaderCard::identityRow(const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *identity = new QWidget;
    auto *row = new QHBoxLayout(identity);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.md);
    if (!_options.narrow) {
        auto *tile = new ui::Card(ui::Card::Variant::Filled);
        tile->contentLayout()->addWidget(
            new IconView(u"receipt_long"_s, 32, ui::theme().colors.primary));
        row->addWidget(tile, 0, Qt::AlignTop);
    }
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xs);
    // The general word for a quote stands in when no number is set.
    auto *number = new QLabel(quote.number.value_or(texts::quoteLabel(l10n)));
    number->setObjectName(u"quoteNumber"_s);
    number->setFont(ui::theme().font(ui::theme().text.headlineSmall.withWeight(700)));
    column->addWidget(number);
    if (quote.name && !quote.name->isEmpty())
        column->addWidget(mutedText(*quote.name));
    if (quote.salespersonName && !quote.salespersonName->isEmpty()) {
        column->addWidget(new StatusBadge({ .label = *quote.salespersonName, .icon = u"person"_s }),
            0, Qt::AlignLeft);
    }
    if (isQuickBooksOnly(quote)) {
        auto *badge = new QuickBooksOnlyBadge;
        badge->setObjectName(u"quoteQuickBooksOnly"_s);
        column->addWidget(badge, 0, Qt::AlignLeft);
        if (_options.quickBooksAssociation)
            column->addWidget(_options.quickBooksAssociation, 0, Qt::AlignLeft);
    }
    if (quote.project)
        column->addWidget(projectLink(quote), 0, Qt::AlignLeft);
    // The texts get the spare width, which pushes the chips to the right edge. Widgets put in
    // `column` receive their parent here, when it joins a layout that already belongs to
    // `identity`.
    row->addLayout(column, 1);
    auto *chips = new QVBoxLayout;
    chips->setSpacing(ui::theme().spacing.xs);
    chips->addWidget(quoteStatusBadge(l10n, quote.status), 0, Qt::AlignRight);
    if (quote.approvalStatus)
        chips->addWidget(approvalStatusChip(l10n, *quote.approvalStatus), 0, Qt::AlignRight);
    // Keeps the chips at the top when the text column is taller.
    chips->addStretch(1);
    row->addLayout(chips);
    return identity;
}

// Call it only for a quote with a project. Code and title are independent: without a code the
// badge is left out, without a title the label stays empty.
QWidget *QuoteHeaderCard::projectLink(const Quote &quote)
{
    auto *link = tapTarget(_options.openProject, ui::Card::Variant::Filled);
    link->setObjectName(u"quoteProjectLink"_s);
    auto *row = new QHBoxLayout;
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    const QColor primary = ui::theme().colors.primary;
    row->addWidget(new IconView(u"folder"_s, 16, primary));
    if (quote.project->code && !quote.project->code->isEmpty())
        row->addWidget(new StatusBadge({ .label = *quote.project->code, .color = primary }));
    auto *title = new QLabel(quote.project->title.value_or(QString()));
    keepAccentText(title, primary);
    row->addWidget(title);
    row->addWidget(new IconView(u"chevron_right"_s, 16, primary));
    link->contentLayout()->addLayout(row);
    return link;
}

QWidget *QuoteHeaderCard::validityRow(const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *validity = new QWidget;
    auto *row = new QHBoxLayout(validity);
    row->setContentsMargins(0, 0, 0, 0);
    // Repeats the constructor's test because a wide card builds this row for its currency even
    // when there is no date block to show.
    if (quote.validUntil || validityEditable(quote.status)) {
        const bool editable = validityEditable(quote.status);
        // The callback is passed on only while the date may change; otherwise the empty function
        // makes the same block without a tap.
        auto *block = tapTarget(editable ? _options.pickValidUntil : std::function<void()>(),
            ui::Card::Variant::Outlined);
        block->setObjectName(u"quoteValidUntil"_s);
        block->contentLayout()->addWidget(mutedText(texts::validUntil(l10n)));
        // The stored moment gives its day in the machine's local zone, and noon of that day is
        // what gets formatted, far from either midnight. For example, 23:30 UTC on 2 February is
        // 00:30 on the 3rd at UTC+1, becomes 3 February 12:00 and shows as "Feb 3". An editable
        // quote without a date shows a dash.
        auto *dateRow = new QHBoxLayout;
        // The month's short name and the day, in the language's order: "Feb 3", "3 de fev.".
        auto *date = new QLabel(quote.validUntil
                ? dateContext(l10n).formatShortDate(
                    QDateTime(quote.validUntil->toQDateTime().toLocalTime().date(), QTime(12, 0)))
                : u"—"_s);
        date->setObjectName(u"quoteValidUntilDate"_s);
        dateRow->addWidget(date);
        if (editable)
            dateRow->addWidget(new IconView(u"edit"_s, 14, ui::theme().colors.onSurfaceVariant));
        dateRow->addStretch(1);
        block->contentLayout()->addLayout(dateRow);
        row->addWidget(block);
    }
    // Holds the date block at the left and the currency, when there is one, at the right.
    row->addStretch(1);
    if (!_options.narrow) {
        auto *currency = new QVBoxLayout;
        currency->addWidget(mutedText(texts::currency(l10n)), 0, Qt::AlignRight);
        auto *code = new QLabel(quote.currency);
        code->setObjectName(u"quoteCurrency"_s);
        currency->addWidget(code, 0, Qt::AlignRight);
        row->addLayout(currency);
    }
    return validity;
}

// Needs `sentAt`; the line with the client's name is optional, as a quote may have no project or
// its project no client.
QWidget *QuoteHeaderCard::sentBox(const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *box = new ui::Card(ui::Card::Variant::Filled);
    box->setObjectName(u"quoteSentBox"_s);
    auto *row = new QHBoxLayout;
    row->addWidget(
        new IconView(u"send"_s, 18, ui::theme().colors.onSurfaceVariant), 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    if (quote.project && quote.project->client) {
        // The bold tag makes the label rich text, so the name is escaped: a client called "A <B>
        // Ltd" would otherwise lose the part read as a tag.
        lines->addWidget(new QLabel(texts::sentTo(l10n) + u": <b>"_s
            + templatetext::escapedHtml(quote.project->client->name) + u"</b>"_s));
    }
    // Unlike the validity date, this time is shown in the zone given by the options, as is the
    // time of acceptance.
    const QString sentOn = DateTimeFormatExtension::formatShortDateTimeInTz(
        quote.sentAt->toQDateTime(), dateContext(l10n), _options.timeZone);
    auto *on = new QLabel(texts::sentOn(l10n) + u": "_s + sentOn);
    on->setObjectName(u"quoteSentOn"_s);
    lines->addWidget(on);
    lines->addWidget(new QuoteViewTracker(quote, _options.timeZone, box));
    row->addLayout(lines, 1);
    box->contentLayout()->addLayout(row);
    return box;
}

// One box serves both answers. A decline shows just its reason; an acceptance shows who accepted,
// when, the note and the signature badge.
QWidget *QuoteHeaderCard::acceptanceBox(const Quote &quote)
{
    const AppLocalizations l10n = pageTexts(this);
    const bool declined = quote.status == QuoteStatus::Rejected;
    // Tinted by the client's answer: green for an acceptance, red for a decline.
    const QColor answer
        = QColor::fromRgba(declined ? fixedcolors::kRed500 : fixedcolors::kGreen500);
    // The colour is captured by value because the box keeps this function after the method has
    // returned. An alpha of 0.08 leaves a tint of 8 percent behind the texts.
    auto *box = new QuoteRoundedBox([answer] {
        QColor fill = answer;
        fill.setAlphaF(0.08);
        return QuoteRoundedBox::Look { fill, {} };
    });
    box->setObjectName(declined ? u"quoteDeclineReason"_s : u"quoteAcceptance"_s);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs, ui::theme().spacing.md,
        ui::theme().spacing.sm + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.md);
    row->addWidget(
        new IconView(declined ? u"feedback"_s : u"verified"_s, 20, readableAccent(answer)), 0,
        Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(ui::theme().spacing.xs);
    row->addLayout(column, 1);
    const std::optional<QString> note = quoteAcceptanceNote(quote);
    // Returns before the acceptance fields are read, since a declined quote need not have them.
    // Without a note the label stands with an empty value.
    if (declined) {
        column->addLayout(labelledLine(
            texts::rejectedByClient(l10n), note.value_or(QString()), u"quoteAcceptanceNote"_s));
        return box;
    }
    QHBoxLayout *who
        = labelledLine(texts::quoteAcceptedBy(l10n), quote.acceptedByName.value_or(QString()), {});
    // Without an address the name keeps the full stretch from labelledLine. With one, the name
    // gives it up and a stretch at the end of the line takes the spare width instead.
    if (quote.acceptedByEmail && !quote.acceptedByEmail->isEmpty()) {
        // The address follows the name, both as wide as their texts.
        who->setStretch(1, 0);
        who->addWidget(mutedText(u"("_s + *quote.acceptedByEmail + u")"_s));
        who->addStretch(1);
    }
    column->addLayout(who);
    const QString on = DateTimeFormatExtension::formatShortDateTimeInTz(
        quote.acceptedAt->toQDateTime(), dateContext(l10n), _options.timeZone);
    column->addLayout(labelledLine(texts::acceptedOn(l10n), on, {}));
    if (note) {
        auto *text = mutedText(u"“"_s + *note + u"”"_s);
        text->setObjectName(u"quoteAcceptanceNote"_s);
        text->setWordWrap(true);
        QFont italic = text->font();
        italic.setItalic(true);
        text->setFont(italic);
        column->addWidget(text);
    }
    // Goes into `row`, not `column`, so the badge stands at the right edge beside the texts, level
    // with the first line.
    if (quote.hasDigitalSignature) {
        auto *signedBadge = new StatusBadge({ .label = texts::signed_(l10n),
            .size = BadgeSize::small,
            .color = QColor::fromRgba(fixedcolors::kGreen500) });
        signedBadge->setObjectName(u"quoteAcceptanceSigned"_s);
        row->addWidget(signedBadge, 0, Qt::AlignTop);
    }
    return box;
}

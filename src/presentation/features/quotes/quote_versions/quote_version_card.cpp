/*
 * Builds a fixed-width card for one quote version and measures it against the reference version.
 * The constructor lays out everything in one pass, using the shared version rules for the title,
 * the cost groups and the colour of the difference. Two actions lead out of the card: the open
 * button pushes the quote's detail page, and rename() prompts for a name and sends it through the
 * quotes notifier. Both work from the card's own copy of the quote, because the references given
 * to the constructor need not outlive it.
 */
#include "presentation/features/quotes/quote_versions/quote_version_card.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/models/quotes/quote_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/quotes/quote_status_badge.h"
#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/status_badge.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_versions/quote_version_rules.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/divider.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuoteVersionCard::QuoteVersionCard(state::Scope &scope, const Quote &version,
    const Quote &reference, bool isReference, const QString &projectId, const VersionMoney &money,
    QWidget *parent)
    : QFrame(parent)
    , _scope(scope)
    , _version(version)
    , _projectId(projectId)
{
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    setObjectName(u"quoteVersionCard"_s);
    setProperty("reference", isReference);
    setFixedWidth(kWidth);
    const QColor border = isReference ? theme.colors.primary : theme.colors.outlineVariant;
    // The id selector limits the border to this frame; a bare rule would also reach the labels
    // inside it. The reference stands out by a 2 pixel border in the primary colour, against 1
    // pixel for the others.
    setStyleSheet(u"#quoteVersionCard { border: %1px solid %2; border-radius: 12px; }"_s.arg(
        QString::number(isReference ? 2 : 1), border.name()));

    // The localized quote label is the last resort, for a version with neither name nor number.
    auto *title = new QLabel(quoteVersionTitle(version, texts::quote(l10n)));
    title->setObjectName(u"quoteVersionTitle"_s);
    QFont titleFont = theme.font(theme.text.titleMedium);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setWordWrap(true);
    auto *edit = new ui::IconButton(u"edit"_s);
    edit->setObjectName(u"quoteVersionRename"_s);
    edit->setToolTip(texts::rename(l10n));
    connect(edit, &ui::IconButton::clicked, this, &QuoteVersionCard::rename);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(title, 1);
    titleRow->addWidget(edit, 0, Qt::AlignTop);

    auto *facts = new QHBoxLayout;
    facts->setSpacing(ui::theme().spacing.xs);
    // The status as every quote view shows it, readable in both themes.
    StatusBadge *status = quoteStatusBadge(l10n, version.status);
    status->setObjectName(u"quoteVersionStatus"_s);
    facts->addWidget(status);
    if (version.number) {
        auto *number = new QLabel(*version.number);
        number->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(number);
        facts->addWidget(number);
    }
    facts->addStretch();

    auto *total = new QLabel(money.format(version.total));
    total->setObjectName(u"quoteVersionTotal"_s);
    QFont totalFont = theme.font(theme.text.headlineSmall);
    totalFont.setBold(true);
    total->setFont(totalFont);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.lg,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(0);
    column->addLayout(titleRow);
    column->addLayout(facts);
    column->addSpacing(ui::theme().spacing.sm);
    column->addWidget(total);
    // The reference gets no difference line, as it would only be compared with itself.
    if (!isReference) {
        auto *difference = new QLabel(differenceText(money, version.total, reference.total));
        difference->setObjectName(u"quoteVersionDifference"_s);
        QFont font = theme.font(theme.text.bodyMedium);
        font.setWeight(QFont::DemiBold);
        difference->setFont(font);
        // Equal totals give an invalid colour, which is replaced by the forest accent below, so a
        // difference of 0 looks like a lower total.
        const QColor shade = versionComparisonColor(version.total, reference.total);
        setTextColor(
            difference, shade.isValid() ? shade : readableAccent(argb(fixedcolors::kForest)));
        column->addWidget(difference);
    }
    column->addSpacing(ui::theme().spacing.md);
    column->addWidget(new ui::Divider);
    column->addSpacing(ui::theme().spacing.md);
    // Called without an area, so the groups cover all lines of the quote. They hold line amounts
    // only, while the total above is the quote's stored one with its tax and discount, so the rows
    // need not add up to it.
    const QMap<QString, double> breakdown = quoteBreakdown(version);
    // Walks the fixed list and not the map, whose keys would come out in alphabetical order. A
    // group without lines reads as 0 and is skipped.
    for (const QString &group : kQuoteCostGroups) {
        const double amount = breakdown.value(group);
        if (amount == 0)
            continue;
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(bucketLabel(l10n, group));
        label->setFont(theme.font(theme.text.bodySmall));
        auto *value = new QLabel(money.format(amount));
        value->setObjectName(u"quoteVersionGroup_"_s + group);
        QFont font = theme.font(theme.text.bodySmall);
        font.setWeight(QFont::DemiBold);
        value->setFont(font);
        row->addWidget(label, 1);
        row->addWidget(value);
        column->addLayout(row);
        column->addSpacing(ui::theme().spacing.xxs);
    }
    column->addSpacing(ui::theme().spacing.lg);
    auto *open = new ui::Button(texts::open(l10n));
    open->setObjectName(u"quoteVersionOpen"_s);
    open->setIconName(u"open_in_new"_s);
    open->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The router is looked up at the click and not kept; where none is found the click does
    // nothing.
    connect(open, &ui::Button::clicked, this, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::quoteDetail, { { u"id", _version.id } }));
    });
    column->addWidget(open);
    column->addStretch();
}

// A plus is put before values of 0 or more; for a negative amount the sign is left to the
// formatter. A total of 9000 against 10000 has the difference -1000 and the percentage -10.0%.
QString QuoteVersionCard::differenceText(const VersionMoney &money, double total, double reference)
{
    const double difference = total - reference;
    // A reference of 0 would divide by zero, so the percentage is set to 0: 500 against 0 reads as
    // +500 in money and +0.0%.
    const double percent = reference == 0 ? 0 : difference / reference * 100;
    return (difference >= 0 ? u"+"_s : QString()) + money.format(difference) + u" · "_s
        + (percent >= 0 ? u"+"_s : QString()) + QString::number(percent, 'f', 1) + u"%"_s;
}

// Runs the prompt, then starts the update as a task and returns without waiting for its result.
// The card's own title label is not touched here.
void QuoteVersionCard::rename()
{
    const AppLocalizations l10n = pageTexts(this);
    QPointer self(this);
    TextPromptDialog dialog(texts::rename(l10n), texts::quoteVersionNameLabel(l10n),
        _version.name.value_or(QString()), this);
    dialog.field()->setHint(texts::quoteVersionNameHint(l10n));
    dialog.exec();
    // No saved text ends the rename without a request. An empty text is different: it goes on and
    // is sent as the new name.
    const std::optional<QString> typed = dialog.savedText();
    if (!self || !typed)
        return;
    QuoteChanges changes;
    // Spaces around the name are dropped before sending, so a text of spaces only becomes an empty
    // name, which quoteVersionTitle() treats as no name, falling back to the number.
    changes.name = typed->trimmed();
    const auto quotes = _scope.notifier(quotesProvider);
    // The window tells how it went: the card itself is built anew when the versions reload.
    const QPointer<QWidget> shown = window();
    // The task and its done callback capture the id, the changes and the window, but not the card,
    // so neither reads a member of it once the action is under way.
    runAction(shown,
        [quotes, id = _version.id, changes]() -> QCoro::Task<void> {
            co_await quotes->updateQuote(id, changes);
        },
        { .done
            = [shown] { SnackBarHelper::showSuccess(shown, texts::saved(pageTexts(shown))); } });
}

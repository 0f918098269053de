/*
 * Builds the widgets that report a finished run: a heading for the whole run and a card for each
 * entry of the answer. Whether something failed is decided in one place, `syncResultFailures`,
 * which both the heading and the cards ask, so the two agree. The functions keep no state; the
 * widgets come back without a parent and belong to the caller until they are put in a layout.
 */
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_results.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "l10n/texts/quickbooks_sync_runs.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/integrations/quickbooks/sync_preview/sync_preview_operations.h"

#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kHeadingIcon = 48;
constexpr int kResultIcon = 24;

QWidget *resultsHeading(bool failed, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Filled);
    card->setObjectName(u"syncResultsHeading"_s);
    auto *icon = new QLabel;
    icon->setAlignment(Qt::AlignCenter);
    if (failed)
        keepAccentIcon(icon, u"warning"_s, kHeadingIcon, argb(fixedcolors::kOrange500));
    else
        keepAccentIcon(icon, u"check_circle"_s, kHeadingIcon, theme.colors.primary);
    auto *title = styledLabel(
        failed ? texts::quickbooksSyncCompletedWithFailures(l10n) : texts::syncCompleted(l10n),
        theme.text.titleMedium);
    title->setObjectName(u"syncResultsTitle"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    card->contentLayout()->addWidget(icon);
    card->contentLayout()->addWidget(title);
    return card;
}

// One failure line is enough to turn the whole card red. An entry that is plain text rather than
// an object has no failures, so it gets the check icon and its own text.
QWidget *entryCard(const std::string &key, const Json &value, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    const QStringList failures = syncResultFailures(value, l10n);
    const bool failed = !failures.isEmpty();
    auto *card = new ui::Card;
    card->setObjectName(u"syncResult_"_s + QString::fromStdString(key));
    auto *icon = new QLabel;
    keepAccentIcon(icon, failed ? u"error"_s : u"check"_s, kResultIcon,
        argb(failed ? fixedcolors::kRed500 : fixedcolors::kGreen500));
    auto *title = styledLabel(syncResultLabel(key, l10n), theme.text.titleSmall);
    title->setWordWrap(true);
    // On failure only the failure lines are shown and the counts are left out: two of them read as
    // "first | second".
    auto *subtitle = styledLabel(
        failed ? failures.join(u" | "_s) : syncResultText(value, l10n), theme.text.bodySmall);
    subtitle->setObjectName(u"syncResultText_"_s + QString::fromStdString(key));
    subtitle->setWordWrap(true);
    if (failed)
        keepAccentText(subtitle, argb(fixedcolors::kRed500));
    else
        keepMutedText(subtitle);
    auto *texts = new QWidget;
    ui::column(texts, theme.spacing.xs, { title, subtitle })->setContentsMargins({});
    auto *row = new QWidget;
    ui::row(row, theme.spacing.md, { icon, texts })->setStretchFactor(texts, 1);
    row->layout()->setContentsMargins({});
    card->contentLayout()->addWidget(row);
    return card;
}

} // namespace

// Stops at the first entry with a failure. Results that are not an object, null included, give
// false.
bool syncPreviewRunFailed(const Json &results, const AppLocalizations &l10n)
{
    if (!results.is_object())
        return false;
    for (const auto &[key, value] : results.items()) {
        if (!syncResultFailures(value, l10n).isEmpty())
            return true;
    }
    return false;
}

QWidget *syncPreviewResults(const Json &results, const AppLocalizations &l10n)
{
    auto *list = new QWidget;
    list->setObjectName(u"syncPreviewResults"_s);
    auto *column = ui::column(list, ui::theme().spacing.md);
    // Asks the same question as the cards below, so a red card always comes with the warning
    // heading.
    column->addWidget(resultsHeading(syncPreviewRunFailed(results, l10n), l10n));
    if (results.is_object()) {
        // `ordered_json` iterates in the order the keys were inserted, which keeps the cards in
        // the order of the answer; a plain `json` would sort them by key.
        for (const auto &[key, value] : results.items())
            column->addWidget(entryCard(key, value, l10n));
    }
    // Takes up the spare height, so the cards stay together at the top.
    column->addStretch(1);
    return list;
}

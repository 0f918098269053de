/*
 * Adds up the workload of the given days and builds a card from the sums when it is constructed.
 * periodTotals supplies the figures, boxesPerDayNote the average under the boxes, and the local
 * helpers turn each text into a themed label. The content is built once from the constructor's
 * arguments, so other days or another capacity need a new card.
 */
#include "presentation/features/calendar/widgets/period_summary_card.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/card.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QLabel *summaryText(const QString &text, const ui::TextStyle &style, bool muted)
{
    // Created without a parent; the layout it is added to gives it one, and with it an owner.
    auto *label = new QLabel(text);
    // Plain text keeps Qt from reading markup in a text that happens to contain tags.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ui::theme().font(style));
    label->setWordWrap(true);
    if (muted)
        keepMutedText(label);
    else
        setTextColor(label, ui::theme().colors.onSurface);
    return label;
}

// One figure: its label small and muted, its value large and bold, an optional note below.
QWidget *summaryStat(const QString &label, const QString &value, const std::optional<QString> &note)
{
    const ui::Theme &theme = ui::theme();
    auto *stat = new QWidget;
    auto *column = new QVBoxLayout(stat);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    column->addWidget(summaryText(label, theme.text.labelSmall, true));
    column->addWidget(summaryText(value, theme.text.titleLarge.withWeight(700), false));
    // Without a note no label is added, so the figure takes no empty line below its value.
    if (note)
        column->addWidget(summaryText(*note, theme.text.labelSmall, true));
    return stat;
}

} // namespace

PeriodTotals periodTotals(const QList<DayWorkload> &days)
{
    // The sums start at zero, so an empty list gives all zeros.
    PeriodTotals totals;
    for (const DayWorkload &day : days) {
        totals.installs += day.workload.countFor(u"install"_s);
        totals.boxes += day.workload.installBoxes;
        totals.stops += day.workload.stopCount;
    }
    return totals;
}

std::optional<QString> boxesPerDayNote(const AppLocalizations &l10n, int boxes, qsizetype days)
{
    // Guards the division below; the note is then left out.
    if (days < 1)
        return std::nullopt;
    // Divides as doubles to keep the fraction: 7 boxes over 2 days give "3.5", where integer
    // division would give 3.
    return texts::perDayAverage(l10n, QString::number(double(boxes) / double(days), 'f', 1));
}

PeriodSummaryCard::PeriodSummaryCard(
    const QList<DayWorkload> &days, std::optional<qint64> capacity, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"workloadPeriodSummary"_s);
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const PeriodTotals totals = periodTotals(days);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new ui::Card;
    outer->addWidget(card);
    QVBoxLayout *column = card->contentLayout();
    column->setSpacing(ui::theme().spacing.sm);
    column->addWidget(
        summaryText(texts::periodTotals(l10n), theme.text.titleSmall.withWeight(700), false));
    auto *figures = new QWidget;
    auto *flow = new ui::FlowLayout(figures, 16);
    flow->setRowSpacing(8);
    // The average divides by the number of entries in the list, so a day without boxes still
    // lowers it. The same number is shown as the scheduled days under the stops.
    flow->addWidget(
        summaryStat(texts::installation(l10n) + u" ("_s + QString::number(totals.installs) + u")"_s,
            texts::catalogQuoteBoxes(l10n, totals.boxes),
            boxesPerDayNote(l10n, totals.boxes, days.size())));
    flow->addWidget(summaryStat(texts::stops(l10n), QString::number(totals.stops),
        texts::scheduledDaysCount(l10n, int(days.size()))));
    column->addWidget(figures);
    // A capacity of zero or less counts as not set, so the hint shows for it too.
    if (!capacity || *capacity < 1) {
        QLabel *hint
            = summaryText(texts::dailyInstallCapacityHint(l10n), theme.text.bodySmall, true);
        hint->setObjectName(u"workloadCapacityHint"_s);
        column->addWidget(hint);
    }
}

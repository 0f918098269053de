/*
 * Builds the widget for one report out of its JSON. The heading is read first and gives the header
 * card and, when the summary has figures, the chips; the rows are then flattened into lines and
 * handed to a list model along with the functions that write labels and amounts. The list takes
 * the height that the header and chips leave. The card's style sheet holds the theme's colours as
 * they were at building time, so a new theme needs a new view.
 */
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_data_view.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_financial_dashboard.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_lines_list.h"

#include "ui/box_layouts.h"
#include "ui/buttons/chip.h"
#include "ui/flow_layout.h"
#include "ui/style_sheet.h"
#include "ui/theme.h"

#include <QFrame>
#include <QLabel>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using reporttree::ReportLine;

namespace {

QWidget *reportHeader(const reporttree::ReportHeading &heading, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new QFrame;
    card->setObjectName(u"reportHeader"_s);
    // The rule names the card's object because QLabel is itself a QFrame: a bare QFrame rule would
    // also draw the border and background around each label inside.
    card->setStyleSheet(u"QFrame#reportHeader { background: %1; border: 1px solid %2; "
                        "border-radius: %3px; }"_s
                            .arg(ui::cssColor(ui::withAlpha(theme.colors.primary, 0.08)),
                                ui::cssColor(ui::withAlpha(theme.colors.primary, 0.25)))
                            .arg(theme.spacing.md));
    auto *name = styledLabel(heading.name.isEmpty() ? texts::untitledReport(l10n) : heading.name,
        theme.text.titleMedium.withWeight(600));
    name->setObjectName(u"reportName"_s);
    // The name may come from the report's data; as plain text, any markup in it is shown as
    // written.
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    QList<QWidget *> lines { name };
    // One end of the period is enough to show the line: a start of 2024-01-01 without an end reads
    // "2024-01-01 — ".
    if (!heading.startPeriod.isEmpty() || !heading.endPeriod.isEmpty()) {
        auto *period
            = styledLabel(heading.startPeriod + u" — "_s + heading.endPeriod, theme.text.bodySmall);
        period->setObjectName(u"reportPeriod"_s);
        period->setTextFormat(Qt::PlainText);
        keepMutedText(period);
        lines.append(period);
    }
    ui::column(card, theme.spacing.xs, lines,
        { theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md });
    return card;
}

QWidget *figureChips(
    const reporttree::ReportHeading &heading, const std::function<QString(double)> &money)
{
    const ui::Theme &theme = ui::theme();
    auto *chips = new QWidget;
    chips->setObjectName(u"reportFigures"_s);
    auto *flow = new ui::FlowLayout(chips, theme.spacing.sm);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const auto &[key, amount] : heading.figures) {
        auto *chip = new ui::Chip(reporttree::formatKey(key) + u": "_s + money(amount));
        chip->setObjectName(u"reportFigure_"_s + key);
        const bool rising = amount >= 0;
        chip->setIconName(rising ? u"arrow_upward"_s : u"arrow_downward"_s);
        chip->setIconColor(
            readableAccent(argb(rising ? fixedcolors::kGreen500 : fixedcolors::kRed500)));
        // The chip only displays its figure, so it stays out of the tab order and lets mouse
        // events through to the widget below.
        chip->setFocusPolicy(Qt::NoFocus);
        chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        flow->addWidget(chip);
    }
    return chips;
}

} // namespace

QWidget *reportDataView(
    const Json &report, const AppLocalizations &l10n, const std::function<QString(double)> &money)
{
    const ui::Theme &theme = ui::theme();
    // `report` has to be a JSON object, since `value` throws on other types. A missing summary or
    // missing rows is fine: there are then no chips, or an empty list.
    const reporttree::ReportHeading heading = reporttree::headingOf(report);
    QList<QWidget *> parts { reportHeader(heading, l10n) };
    if (!heading.figures.isEmpty())
        parts.append(figureChips(heading, money));
    // A total carries only its group's name, so its wording is added here, where the translations
    // are at hand.
    const auto label = [l10n](const ReportLine &line) {
        return line.kind == ReportLine::Kind::total ? texts::reportTotalOf(l10n, line.label)
                                                    : line.label;
    };
    auto *lines = new ReportLinesList(
        new ReportLinesModel(reporttree::linesOf(report.value("rows", Json())), label, money));
    parts.append(lines);
    auto *view = new QWidget;
    view->setObjectName(u"reportDataView"_s);
    ui::column(view, theme.spacing.md, parts)->setStretchFactor(lines, 1);
    return view;
}

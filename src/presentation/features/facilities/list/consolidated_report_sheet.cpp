/*
 * Shows a report over all facilities: totals at the top, then one row for each facility. The
 * constructor lays out the title and a holder area and then watches the report provider. Each
 * state goes to render, which passes it to the holder together with a way to retry and a builder
 * for the loaded report. The builder makes a fresh widget tree from the value and keeps nothing in
 * fields, so the report is the only source of what is shown.
 */
#include "presentation/features/facilities/list/consolidated_report_sheet.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/card.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One figure of the totals: its icon, the figure, and what it counts.
QWidget *reportStat(const QString &label, qint64 value, const QString &icon)
{
    const ui::Theme &theme = ui::theme();
    auto *stat = new QWidget;
    auto *column = new QVBoxLayout(stat);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.xs);
    column->addWidget(
        IconView::themed(icon, 32, [] { return ui::theme().colors.primary; }), 0, Qt::AlignHCenter);
    auto *figure = styledLabel(QString::number(value), theme.text.headlineSmall.withWeight(700));
    // This name is the same in every stat, so the caller names the returned widget to tell one
    // figure from another.
    figure->setObjectName(u"reportStatValue"_s);
    column->addWidget(figure, 0, Qt::AlignHCenter);
    auto *caption = styledLabel(label, theme.text.bodySmall);
    keepMutedText(caption);
    column->addWidget(caption, 0, Qt::AlignHCenter);
    return stat;
}

QWidget *facilityRow(const AppLocalizations &l10n, const FacilityReportItem &item)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(u"reportFacility_"_s + item.id);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    // The flag is copied into the colour function, which may be called after the item it came from
    // is gone. A reference to the item could dangle by then.
    row->addWidget(
        IconView::themed(item.isMain ? u"home_work"_s : u"business"_s, 24, [main = item.isMain] {
            return main ? ui::theme().colors.primary : ui::theme().colors.onSurfaceVariant;
        }));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(theme.spacing.xxs);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(theme.spacing.sm);
    auto *name = styledLabel(item.name, theme.text.titleSmall);
    // The name is typed by people, so it is shown as it stands and not read as rich text.
    name->setTextFormat(Qt::PlainText);
    nameRow->addWidget(name);
    if (item.isMain) {
        auto *main = new PillLabel([] { return ui::theme().colors.primaryContainer; },
            [] { return ui::theme().colors.onPrimaryContainer; });
        main->setText(texts::main(l10n));
        nameRow->addWidget(main);
    }
    // Takes up the spare width, so the name and the pill stay together on the left.
    nameRow->addStretch();
    titles->addLayout(nameRow);
    auto *projects
        = styledLabel(QString::number(item.stats.projectsCount) + u' ' + texts::projects(l10n),
            theme.text.bodySmall);
    projects->setObjectName(u"reportFacilityProjects"_s);
    keepMutedText(projects);
    titles->addWidget(projects);
    row->addLayout(titles, 1);
    // The large figure on the right counts active projects alone, while the line under the name
    // counts all of them: with 12 projects, 5 of them active, the row shows 12 on the left and 5
    // on the right.
    auto *active = styledLabel(
        QString::number(item.stats.activeProjectsCount), theme.text.titleMedium.withWeight(700));
    active->setObjectName(u"reportFacilityActive"_s);
    keepTextColor(active, [] { return ui::theme().colors.primary; });
    row->addWidget(active);
    card->contentLayout()->addLayout(row);
    return card;
}

} // namespace

ConsolidatedReportSheet::ConsolidatedReportSheet(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _body(new HolderArea(u"facilitiesReport"_s))
{
    setObjectName(u"consolidatedReportSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(theme.spacing.lg, 0, theme.spacing.lg, theme.spacing.lg);
    column->setSpacing(theme.spacing.md);
    auto *title = styledLabel(texts::consolidatedReport(l10n), theme.text.titleLarge);
    column->addWidget(title);
    // The holder was made without a parent; adding it to the layout gives it to the sheet. Its
    // stretch leaves it all the height under the title.
    column->addWidget(_body, 1);
    // The watch comes last because its callback draws into the holder, which should be in place by
    // then.
    _report = state::watch(scope, facilitiesConsolidatedReportProvider, this,
        [this](const auto &report) { render(report); });
}

void ConsolidatedReportSheet::render(const state::AsyncValue<FacilitiesConsolidatedReport> &report)
{
    // Invalidates the same provider the constructor watches, so the outcome of a retry comes back
    // through render and needs no handling here. This is what the stored scope is for.
    const auto retry = [this] { _scope.invalidate(facilitiesConsolidatedReportProvider); };
    _body->show<FacilitiesConsolidatedReport>(report, retry,
        [this](const FacilitiesConsolidatedReport &value) { return buildReport(value); });
}

QWidget *ConsolidatedReportSheet::buildReport(const FacilitiesConsolidatedReport &report)
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    content->setObjectName(u"facilitiesReportContent"_s);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.sm);
    auto *totals = new ui::Card(ui::Card::Variant::Filled);
    totals->setObjectName(u"reportTotals"_s);
    totals->contentLayout()->addWidget(
        styledLabel(texts::totalAcrossAllFacilities(l10n), theme.text.titleSmall));
    auto *figures = new QHBoxLayout;
    // Both totals are taken from the report as given, not added up from the rows below.
    QWidget *facilities
        = reportStat(texts::facilities(l10n), report.totalFacilities, u"business"_s);
    facilities->setObjectName(u"reportTotalFacilities"_s);
    QWidget *projects
        = reportStat(texts::totalProjects(l10n), report.totals.projectsCount, u"folder"_s);
    projects->setObjectName(u"reportTotalProjects"_s);
    // Equal stretch gives the two figures the same width, however long their captions are.
    figures->addWidget(facilities, 1);
    figures->addWidget(projects, 1);
    totals->contentLayout()->addLayout(figures);
    column->addWidget(totals);
    column->addWidget(styledLabel(texts::perFacilityBreakdown(l10n), theme.text.titleSmall));
    // Rows keep the order of the report. With no facilities the heading stands alone under the
    // totals.
    for (const FacilityReportItem &item : report.facilities)
        column->addWidget(facilityRow(l10n, item));
    // Keeps the rows at the top when they are shorter than the visible area; otherwise the spare
    // height would be shared out among them.
    column->addStretch();
    auto *scroll = new QScrollArea;
    // Lets the content follow the width of the area. Without it the content would keep its own
    // size and leave a gap or scroll sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the content here, so returning the scroll area hands over
    // the whole tree. The content already has its layout by this point, which QScrollArea needs in
    // order to show it.
    scroll->setWidget(content);
    return scroll;
}

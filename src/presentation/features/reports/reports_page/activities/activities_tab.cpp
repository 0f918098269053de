/*
 * Shows the pending activities report as two figures, total and overdue, above a card with one
 * line per activity type. The constructor copies the breakdown by type and builds the fixed parts
 * once; showTypes then builds the card from that copy and the current type lookup, and runs again
 * when the lookup changes. When nothing is pending the tab holds just an empty state and no
 * subscription, so showTypes is never reached without its layout.
 */
#include "presentation/features/reports/reports_page/activities/activities_tab.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/radius_scale_theme.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_route_backoffice_settings_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/support_reviews_reports.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/widgets/cards/kpi_card.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/pill_label.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/status/empty_state.h"
#include "presentation/features/reports/reports_page/shared/report_kpi_row.h"
#include "presentation/features/reports/reports_page/shared/report_section_title.h"

#include "state/widgets.h"
#include "ui/box_layouts.h"
#include "ui/card.h"
#include "ui/divider.h"
#include "ui/page_scroll.h"
#include "ui/progress/linear_progress.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace activitiestab {
namespace {

constexpr int kTileSize = 40;
constexpr int kTileIconSize = 20;
constexpr qreal kTileRadius = 10;
// The tile and the count pill share this opacity, so both backgrounds of a line have the same tint
// of the type's colour.
constexpr qreal kTint = 0.15;
constexpr int kShareBarHeight = 6;

// The type's icon in its colour on a rounded tile of that colour.
class TypeTile : public QWidget {
public:
    // The icon's colour goes in as a function, which adapts the raw colour through readableAccent
    // when it is asked; the tile itself keeps the raw colour for its tinted background.
    TypeTile(const QString &icon, const QColor &color)
        : _color(color)
    {
        setFixedSize(kTileSize, kTileSize);
        auto *box = new QHBoxLayout(this);
        box->setContentsMargins({});
        box->addWidget(
            IconView::themed(icon, kTileIconSize, [color] { return readableAccent(color); }), 0,
            Qt::AlignCenter);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::withAlpha(_color, kTint));
        // The radius is scaled on each paint, so it follows the scale in force at that moment. The
        // corners are circular and equal, so one corner's width serves as both the x and y radius.
        const qreal radius = scaledRadius(CornerRadii::circular(kTileRadius)).topLeft.width();
        painter.drawRoundedRect(rect(), radius, radius);
    }

private:
    QColor _color;
};

// Builds one type's line: tile, name over share bar, then count. The share is a fraction from 0 to
// 1, worked out by the caller because it depends on the other types.
QWidget *typeLine(const ActivityTypeBreakdown &type, double share, const AppLocalizations &l10n,
    const ActivityTypeLookup &types)
{
    const ui::Theme &theme = ui::theme();
    // The company's name, colour and icon of the type, as on its calendar.
    const ActivityTypeChrome chrome = types.activityTypeChromeForKey(l10n, type.type);
    // A local copy for the lambdas below to capture by value, since the pill calls them after this
    // function's variables are gone.
    const QColor color = chrome.color;
    auto *line = new QWidget;
    // The type's key in the object name tells the lines of different types apart.
    line->setObjectName(u"activityType_"_s + type.type);
    QHBoxLayout *row = ui::row(line, theme.spacing.md);

    auto *name = styledLabel(chrome.label, theme.text.bodyMedium.withWeight(600));
    name->setObjectName(u"activityTypeName"_s);
    auto *bar = new ui::LinearProgress;
    bar->setObjectName(u"activityTypeShare"_s);
    bar->setBarHeight(kShareBarHeight);
    bar->setColor(color);
    bar->setValue(share);
    auto *middle = new QWidget;
    ui::column(middle, theme.spacing.xs, { name, bar });

    auto *count = new PillLabel(
        [color] { return ui::withAlpha(color, kTint); }, [color] { return readableAccent(color); });
    count->setObjectName(u"activityTypeCount"_s);
    count->setText(QString::number(type.count));
    count->setFont(theme.font(theme.text.labelLarge.withWeight(700)));

    row->addWidget(new TypeTile(chrome.icon, color));
    // The stretch gives spare width to the name and bar, leaving the tile and count at their own
    // size.
    row->addWidget(middle, 1);
    row->addWidget(count);
    return line;
}

QWidget *typesCard(const QList<ActivityTypeBreakdown> &types, const AppLocalizations &l10n,
    const ActivityTypeLookup &lookup)
{
    auto *card = new ui::Card;
    card->setObjectName(u"activityTypes"_s);
    // This list runs parallel to the types, so the same index picks a type and its share.
    const QList<double> shares = activityTypeShares(types);
    for (qsizetype at = 0; at < types.size(); ++at) {
        // Dividers go between lines only: three types give two dividers, and one type gives none.
        if (at > 0)
            card->contentLayout()->addWidget(new ui::Divider);
        card->contentLayout()->addWidget(typeLine(types[at], shares[at], l10n, lookup));
    }
    return card;
}

QWidget *kpiRow(const PendingActivitiesReport &pending, const AppLocalizations &l10n)
{
    return reportKpiRow({ u"activitiesTotalPending"_s,
                            { .icon = u"pending_actions"_s,
                                .label = texts::totalPending(l10n),
                                .value = QString::number(pending.totalPending),
                                .color = argb(fixedcolors::kBlue500) } },
        { u"activitiesOverdue"_s,
            { .icon = u"warning_amber"_s,
                .label = texts::overdue(l10n),
                .value = QString::number(pending.overdue),
                .color = overdueColor(pending.overdue) } });
}

} // namespace
} // namespace activitiestab

QColor overdueColor(qint64 overdue)
{
    // With 0 overdue the figure is forest, with 1 or more it is brick.
    return argb(overdue < 1 ? fixedcolors::kForest : fixedcolors::kBrick);
}

QList<double> activityTypeShares(const QList<ActivityTypeBreakdown> &types)
{
    // The shares are taken against this sum, so they add up to 1 whatever total the report states.
    // Counts of 3 and 1 sum to 4 and give 0.75 and 0.25.
    qint64 counted = 0;
    for (const ActivityTypeBreakdown &type : types)
        counted += type.count;
    QList<double> shares;
    shares.reserve(types.size());
    // The result has one entry per type in the given order, even when the sum is 0, because
    // typesCard indexes it by the type's position.
    for (const ActivityTypeBreakdown &type : types)
        shares.append(counted < 1 ? 0.0 : double(type.count) / double(counted));
    return shares;
}

ActivitiesTab::ActivitiesTab(state::Scope &scope, const AnalyticsReports &reports, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _byType(reports.pendingActivities.byType)
{
    using namespace activitiestab;
    setObjectName(u"activitiesTab"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    const PendingActivitiesReport &pending = reports.pendingActivities;
    QVBoxLayout *outer = ui::column(this, 0);
    // Both conditions are needed: a report with a total but no breakdown still shows its two
    // figures.
    if (pending.totalPending == 0 && pending.byType.isEmpty()) {
        auto *empty = new EmptyState({ .icon = u"check_circle_outline"_s,
            .title = texts::noPendingActivities(l10n),
            .message = texts::allCaughtUp(l10n) });
        empty->setObjectName(u"activitiesEmpty"_s);
        outer->addWidget(empty);
        return;
    }
    auto *page = new QWidget;
    QVBoxLayout *column = ui::column(page, theme.spacing.lg, {}, theme.spacing.page);
    column->addWidget(kpiRow(pending, l10n));
    column->addWidget(reportSectionTitle(texts::byActivityType(l10n)));
    // An empty layout that marks the card's place between the title and the stretch, so showTypes
    // can swap the card without touching the rest of the page.
    _types = new QVBoxLayout;
    _types->setContentsMargins({});
    column->addLayout(_types);
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"activitiesScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    ui::setScrolledPage(scroll, page);
    outer->addWidget(scroll);
    // The company's types and colours arrive after the report and may change while it shows.
    _lookup = state::watch(scope, activityTypeLookupProvider, this,
        [this](const ActivityTypeLookup &) { showTypes(); });
    // Fills the card from the lookup as it stands now, without waiting for a change. It has to
    // come after _types is created.
    showTypes();
}

void ActivitiesTab::showTypes()
{
    using namespace activitiestab;
    // The new widget is remembered as the one to replace next time; on the first run there is none
    // yet. Without types a bare widget takes the card's place, so the swap works the same way in
    // both cases.
    _typesCard = swapLayoutWidget(_types, _typesCard,
        _byType.isEmpty()
            ? new QWidget
            : typesCard(_byType, pageTexts(this), _scope.read(activityTypeLookupProvider)));
}

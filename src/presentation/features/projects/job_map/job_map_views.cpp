/*
 * Draws the pieces around the job map: the row of stage chips, the count panel, the strip of job
 * cards and the panel about one job. Each widget takes its data in the constructor and has no way
 * to change it later, so a new choice or list calls for a new widget. Clicks go the other way:
 * cards turn them into callbacks, the strip, bar and panel turn them into signals, and the
 * receiver decides what follows. The cards and both panels share one rounded background painter.
 */
#include "presentation/features/projects/job_map/job_map_views.h"

#include "core/theme/radius_scale_theme.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/schedule_review_team_quote_detail_texts.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/features/projects/board/kanban_filter_chip.h"

#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStripHeight = 100;
// Cards keep this width whatever their text, so a longer list widens the row and makes it scroll
// instead of squeezing the cards.
constexpr int kStripCardWidth = 180;

// Goes through fromRgba because the QColor constructor that takes a QRgb ignores its alpha.
QColor stageColour(ProjectStage stage)
{
    return QColor::fromRgba(projectStageColor(stage));
}

QWidget *stageDot(ProjectStage stage)
{
    auto *dot = new IconView(u"circle"_s, 10, stageColour(stage));
    dot->setFixedSize(10, 10);
    return dot;
}

// Fills the widget's rounded outline and strokes it when the border colour is valid. It opens a
// QPainter on the widget, so it may be called only from that widget's paintEvent.
void paintRoundedPanel(QWidget *widget, const QColor &fill, const QColor &border)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = 12 * RadiusScaleTheme::of(ui::theme());
    QPainterPath path;
    // The inset puts a one-pixel line on pixel centres: on a card 180 wide the path runs from 0.5
    // to 179.5, so the stroke covers 0 to 180 and isn't cut at the widget's edge.
    path.addRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(path, fill);
    if (border.isValid()) {
        painter.setPen(QPen(border, 1));
        painter.drawPath(path);
    }
}

/// One card of the strip; a click selects only once no second click follows.
class JobMapStripCard final : public QWidget {
public:
    // Both callbacks are called without a check, so neither may be empty.
    JobMapStripCard(
        const Project &project, std::function<void()> onSelect, std::function<void()> onOpen)
        : _project(project)
        , _onSelect(std::move(onSelect))
        , _onOpen(std::move(onOpen))
        , _single(new QTimer(this))
    {
        setObjectName(u"jobMapStripCard_"_s + project.id);
        setFixedWidth(kStripCardWidth);
        setCursor(Qt::PointingHandCursor);
        _single->setSingleShot(true);
        // Waits as long as the platform allows between the two clicks of a double click, so a
        // selection can't run ahead of an opening.
        _single->setInterval(QApplication::doubleClickInterval());
        connect(_single, &QTimer::timeout, this, [this] { _onSelect(); });
        const ui::Theme &theme = ui::theme();
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(ui::theme().spacing.sm + ui::theme().spacing.xxs,
            ui::theme().spacing.sm, ui::theme().spacing.sm + ui::theme().spacing.xxs,
            ui::theme().spacing.sm);
        column->setSpacing(ui::theme().spacing.xxs);
        auto *first = new QHBoxLayout;
        first->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
        first->addWidget(stageDot(project.stage));
        first->addWidget(
            rowText(project.name(), theme.text.labelLarge.withWeight(600), theme.colors.onSurface),
            1);
        column->addLayout(first);
        if (project.client)
            column->addWidget(
                rowText(project.client->name, theme.text.bodySmall, theme.colors.onSurfaceVariant));
        if (const auto place = project.shortLocation())
            column->addWidget(rowText(*place, theme.text.bodySmall, theme.colors.onSurfaceVariant));
        column->addStretch(1);
    }

protected:
    // Qt delivers a double click as press, release, double click, release. The first release
    // starts the timer, the double click stops it and sets _doubled, and the last release finds
    // the flag and leaves the timer alone. Without the flag that last release would select the job
    // just after it was opened.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && !_doubled)
            _single->start();
        // The flag swallows just the one release that ends a double click; the next single click
        // counts again.
        _doubled = false;
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        _single->stop();
        // Set before the callback, so it already holds if the closing release is handled while the
        // callback still runs.
        _doubled = true;
        _onOpen();
    }
    void paintEvent(QPaintEvent *) override
    {
        paintRoundedPanel(this, ui::theme().colors.surface, stageColour(_project.stage));
    }

private:
    // Held by value, since the card paints from it long after the list it was built from may be
    // gone.
    Project _project;
    std::function<void()> _onSelect;
    std::function<void()> _onOpen;
    QTimer *_single;
    bool _doubled = false;
};

} // namespace

// Chips report the whole next choice, worked out from the set given here, and the bar never
// updates that set. With A chosen, clicking B emits A and B, and a second click on B in the same
// bar emits A and B again; the owner has to build a new bar from the emitted set for the next
// click to count from there.
JobMapStageFilterBar::JobMapStageFilterBar(
    const QList<ProjectStage> &available, const QSet<ProjectStage> &chosen, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"jobMapStageFilter"_s);
    setFixedHeight(48);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm, ui::theme().spacing.md,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.sm);
    const QSet<ProjectStage> all(available.cbegin(), available.cend());
    // True when every available stage is chosen, even if others are chosen too. With no available
    // stages it is also true, as any set contains the empty one.
    const bool allChosen = chosen.contains(all);
    auto *allChip = new KanbanFilterChip(
        { texts::all(l10n), theme.colors.primary, allChosen, {}, 16, false, {} });
    allChip->setObjectName(u"jobMapStage_all"_s);
    // Swaps between everything and nothing, counting only the available stages. With A and B
    // available, a choice of A and C becomes A and B, and a choice of A, B and C becomes empty; C
    // is dropped both times.
    connect(allChip, &QAbstractButton::clicked, this,
        [this, all, allChosen] { emit chosenChanged(allChosen ? QSet<ProjectStage>() : all); });
    row->addWidget(allChip);
    for (ProjectStage stage : available) {
        KanbanFilterChip::Look look;
        look.label = getLabel(stage, l10n);
        look.tint = stageColour(stage);
        look.selected = chosen.contains(stage);
        look.leadingIcon = projectStageIcon(stage);
        look.leadingIconSize = 16;
        look.fillOpacity = 0.15;
        look.keepLeadingIcon = true;
        auto *chip = new KanbanFilterChip(look);
        // The name carries the number of the enum value, so reordering ProjectStage renames the
        // chips.
        chip->setObjectName(u"jobMapStage_%1"_s.arg(int(stage)));
        connect(chip, &QAbstractButton::clicked, this, [this, chosen, stage] {
            QSet<ProjectStage> next = chosen;
            // remove() returns false when the stage wasn't in the set, which makes this a toggle:
            // A and B become A on a click on B, and A becomes A and B.
            if (!next.remove(stage))
                next.insert(stage);
            emit chosenChanged(next);
        });
        row->addWidget(chip);
    }
    row->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hiding the bar leaves the scroll range in place, so a sideways wheel or touchpad movement
    // still reaches chips beyond the edge.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

JobMapSummaryChip::JobMapSummaryChip(int onMap, int withoutLocation, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"jobMapSummary"_s);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.sm,
        ui::theme().spacing.md, ui::theme().spacing.sm);
    column->setSpacing(ui::theme().spacing.xxs);
    QLabel *count = rowText(texts::projectsCount(l10n, onMap),
        theme.text.labelLarge.withWeight(600), theme.colors.onSurface);
    count->setObjectName(u"jobMapCount"_s);
    column->addWidget(count);
    // With every job placed the panel has one line: 12 and 0 show the count alone, 12 and 3 add a
    // second line for the 3.
    if (withoutLocation > 0) {
        auto *missing = new QLabel(texts::projectsWithoutLocation(l10n, withoutLocation));
        missing->setFont(theme.font(theme.text.bodySmall));
        keepMutedText(missing);
        missing->setObjectName(u"jobMapWithoutLocation"_s);
        column->addWidget(missing);
    }
}

void JobMapSummaryChip::paintEvent(QPaintEvent *)
{
    paintRoundedPanel(this, ui::theme().colors.surface, ui::theme().colors.outlineVariant);
}

JobMapProjectStrip::JobMapProjectStrip(const QList<Project> &projects, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"jobMapStrip"_s);
    setFixedHeight(kStripHeight);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    row->setSpacing(ui::theme().spacing.sm);
    // Each callback captures its own copy of the project, because the loop's reference ends with
    // the constructor while clicks come later.
    for (const Project &project : projects)
        row->addWidget(new JobMapStripCard(
            project, [this, project] { emit projectSelected(project); },
            [this, project] { emit projectOpened(project); }));
    row->addStretch(1);
    // The horizontal bar keeps its default policy here, unlike in the chip row, so it can appear
    // once the cards don't fit: five cards need 900 pixels before gaps and margins.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

JobMapInfoPanel::JobMapInfoPanel(const Project &project, QWidget *parent)
    : QWidget(parent)
    , _project(project)
{
    setObjectName(u"jobMapInfoPanel"_s);
    setCursor(Qt::PointingHandCursor);
    const AppLocalizations l10n = pageTexts(parent);
    const ui::Theme &theme = ui::theme();
    const QColor colour = stageColour(project.stage);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.sm, ui::theme().spacing.md);
    column->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    auto *first = new QHBoxLayout;
    first->addWidget(stageDot(project.stage));
    QLabel *name
        = rowText(project.name(), theme.text.titleSmall.withWeight(600), theme.colors.onSurface);
    name->setObjectName(u"jobMapPanelName"_s);
    first->addWidget(name, 1);
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"jobMapPanelClose"_s);
    // Queued, so closed() goes out only after the button has finished handling its click. A
    // receiver may then delete the panel, and the button with it, without pulling them from under
    // that handler.
    connect(close, &ui::IconButton::clicked, this, &JobMapInfoPanel::closed, Qt::QueuedConnection);
    first->addWidget(close);
    column->addLayout(first);
    auto *second = new QHBoxLayout;
    second->setSpacing(ui::theme().spacing.sm);
    second->addWidget(rowTag(
        {}, getLabel(project.stage, l10n), colour, theme.text.labelSmall.withWeight(600), 0.15, 8));
    if (project.client) {
        second->addWidget(rowIcon(u"person"_s, theme.colors.onSurfaceVariant, 16));
        second->addWidget(
            rowText(project.client->name, theme.text.bodySmall, theme.colors.onSurfaceVariant), 1);
    }
    second->addStretch(1);
    column->addLayout(second);
    // A project without an address gets no third row, not an empty one.
    if (const auto address = project.fullAddress()) {
        auto *third = new QHBoxLayout;
        third->addWidget(rowIcon(u"place"_s, theme.colors.onSurfaceVariant, 16));
        third->addWidget(rowText(*address, theme.text.bodySmall, theme.colors.onSurfaceVariant), 1);
        column->addLayout(third);
    }
}

void JobMapInfoPanel::paintEvent(QPaintEvent *)
{
    paintRoundedPanel(this, ui::theme().colors.surface, ui::theme().colors.outlineVariant);
}

// Clicks on the texts arrive here because plain labels pass mouse events on to their parent, while
// the close button keeps its own. The position check lets the user drag off the panel to call off
// an opening.
void JobMapInfoPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit opened(_project);
}

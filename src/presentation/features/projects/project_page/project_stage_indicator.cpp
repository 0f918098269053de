/*
 * Shows a project's stage as a percentage, a progress bar and a scrolling strip of circles, with a
 * menu to move it on. A change in the stage list or the project bundle makes render() replace the
 * whole content with a loader, the form for the configured stages or the fallback form for the
 * fixed track. In the configured form, clicked cells and menu choices both go through confirmMove,
 * which asks for options before it calls _moveStage; the fallback menu calls _moveStage directly.
 * The move itself is left to that callback. Handlers check that the widget still exists once a
 * menu or dialog has returned.
 */
#include "presentation/features/projects/project_page/project_stage_indicator.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/json/json_io.h"
#include "core/utils/readable_color.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/projects/board_moves/board_move_dialogs.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/text_lines.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/glass_alert.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/icons.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Also the width at which a stage's name is wrapped.
constexpr int kCellWidth = 70;
// Leaves 32 pixels beyond a cell's 96, from which the horizontal scroll bar takes its space when
// the stages do not fit.
constexpr int kStageStripHeight = 128;

/// The look of one stage on the strip.
struct CellLook {
    QColor fill;
    QColor border;
    qreal borderWidth = 0;
    QString icon;
    QColor iconColor;
    // The passed and idle looks leave this at its default, so just the current stage, with 48,
    // gets a larger circle.
    int diameter = 44;
};

// Picks colours, border, icon and size by state. A passed stage loses its own icon to a check
// mark, drawn in a variant of the stage colour that can be read on the surface, because the fill
// behind it is a faint tint.
CellLook cellLook(StripStageState state, const QColor &color, const QString &icon)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    const QColor readable = ReadableColor::readableOn(color, colors.surface);
    switch (state) {
    case StripStageState::current:
        return { color, color, 3, icon, ReadableColor::foreground(color), 48 };
    case StripStageState::passed:
        return { ui::withAlpha(color, 0.3), ui::withAlpha(color, 0.5), 2, u"check"_s, readable };
    // Both share the idle look. What tells them apart is the hand cursor of a clickable cell and
    // the tooltip that stageCells sets on a forbidden one.
    case StripStageState::allowed:
    case StripStageState::forbidden:
        break;
    }
    // The border colour may stay invalid, since a width of 0 makes the cell paint without a pen.
    return { colors.surfaceContainerHighest, {}, 0, icon, colors.onSurfaceVariant };
}

/// One stage on the strip: its circle over its name, two lines at most. A click reports it when
/// the stage answers clicks.
class StageCell : public QWidget {
public:
    // An empty `onClick` makes the cell inert: no hand cursor and no reaction to the mouse.
    StageCell(QString name, StripStageState state, CellLook look, std::function<void()> onClick)
        : _name(std::move(name))
        , _state(state)
        , _look(std::move(look))
        , _onClick(std::move(onClick))
    {
        // The circle takes the top 48 pixels and the name starts at 54, which leaves 42 for its
        // two lines.
        setFixedSize(kCellWidth, 96);
        // The name is painted, not held by a label, so assistive tools would find no text without
        // this.
        setAccessibleName(_name);
        if (_onClick)
            setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Centres the circle in its 48 pixel box and pulls it in by half the border, because a pen
        // draws half its width outside the path. Current gives 0 + 1.5 = 1.5, passed 2 + 1 = 3 and
        // idle 2 + 0 = 2, so the outer edges measure 48, 44 and 44.
        const qreal inset = (48 - _look.diameter) / 2.0 + _look.borderWidth / 2;
        const QRectF circle
            = QRectF((width() - 48) / 2.0, 0, 48, 48).adjusted(inset, inset, -inset, -inset);
        painter.setBrush(_look.fill);
        painter.setPen(_look.borderWidth > 0 ? QPen(_look.border, _look.borderWidth) : Qt::NoPen);
        painter.drawEllipse(circle);
        ui::paintIcon(painter, circle.adjusted(10, 10, -10, -10), _look.icon, _look.iconColor);
        QFont font = ui::theme().font(ui::theme().text.labelSmall);
        // Weight must be set before the name is wrapped below: bold letters are wider, and lines
        // measured in the regular weight could overrun the cell.
        font.setBold(_state == StripStageState::current);
        painter.setFont(font);
        painter.setPen(nameColor());
        // At most two lines; a name longer than the cell is broken inside and cut with an ellipsis.
        const qreal lineHeight = QFontMetricsF(font).lineSpacing();
        qreal top = 54;
        for (const QString &line : wrappedTextLines(_name, font, width(), 2)) {
            painter.drawText(
                QRectF(0, top, width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
            top += lineHeight;
        }
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Qt sends the release to the widget that was pressed even if the pointer has left it, so
        // the position check lets the user cancel by dragging away.
        if (_onClick && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint()))
            _onClick();
    }

private:
    [[nodiscard]] QColor nameColor() const
    {
        const ui::ColorScheme &colors = ui::theme().colors;
        switch (_state) {
        case StripStageState::current:
            return readableAccent(_look.fill);
        case StripStageState::passed:
            return colors.onSurface;
        case StripStageState::allowed:
        case StripStageState::forbidden:
            break;
        }
        return colors.onSurfaceVariant;
    }

    QString _name;
    StripStageState _state;
    CellLook _look;
    std::function<void()> _onClick;
};

QWidget *stripStageCell(const QString &name, StripStageState state, const QColor &color,
    const QString &icon, std::function<void()> onClick)
{
    return new StageCell(name, state, cellLook(state, color, icon), std::move(onClick));
}

QWidget *percentChip(int percent)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    auto *chip = new QLabel(QString::number(percent) + u"%"_s);
    chip->setObjectName(u"stagePercent"_s);
    QFont font = ui::theme().font(ui::theme().text.labelMedium);
    font.setBold(true);
    chip->setFont(font);
    chip->setContentsMargins(ui::theme().spacing.sm, ui::theme().spacing.xxs,
        ui::theme().spacing.sm, ui::theme().spacing.xxs);
    // Keeps the chip at the size of its text, so the header row cannot stretch the coloured
    // background.
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    chip->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: 12px; }"_s.arg(
        colors.onPrimaryContainer.name(), colors.primaryContainer.name()));
    return chip;
}

/// A thin bar filled to `value` (0 to 1).
class StageProgressBar : public QWidget {
public:
    // `value` is not clamped, so callers must keep it between 0 and 1.
    StageProgressBar(double value, QColor color)
        : _value(value)
        , _color(std::move(color))
    {
        setObjectName(u"stageProgressBar"_s);
        setFixedHeight(6);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::theme().colors.surfaceContainerHighest);
        painter.drawRoundedRect(rect(), 4, 4);
        painter.setBrush(_color);
        // At a width of 200 a value of 0.25 fills 50 pixels; at 0 just the track drawn above
        // remains visible.
        painter.drawRoundedRect(QRectF(0, 0, width() * _value, height()), 4, 4);
    }

private:
    double _value;
    QColor _color;
};

// The cells must already be in their layout when they get here, because setWidget sizes them by
// their hint. The area is not set to resize them, so a long strip scrolls instead of being
// squeezed. The scroll area takes ownership of `cells`.
QWidget *scrollingStrip(QWidget *cells, int height)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"stageStrip"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(height);
    scroll->setWidget(cells);
    return scroll;
}

QHBoxLayout *cellRow(QWidget *holder)
{
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.lg + ui::theme().spacing.xs);
    return row;
}

// Comes without a handler: moveMenu and fallbackMoveMenu each connect their own.
ui::Button *moveButton(const AppLocalizations &l10n)
{
    auto *button = new ui::Button(texts::move(l10n), ui::Button::Variant::Text);
    button->setObjectName(u"stageMoveMenu"_s);
    button->setIconName(u"arrow_forward"_s);
    return button;
}

} // namespace

ProjectStageIndicator::ProjectStageIndicator(
    state::Scope &scope, QString projectId, MoveStage moveStage, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _moveStage(std::move(moveStage))
    , _layout(new QVBoxLayout(this))
{
    setObjectName(u"projectStageIndicator"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _stages
        = state::watch(scope, kanbanStagesListProvider, this, [this](const auto &) { render(); });
    // Reads the member, because the `projectId` parameter has already been moved from.
    _bundle = state::watch(
        scope, projectDetailsBundleProvider(_projectId), this, [this](const auto &) { render(); });
    // Gives the widget content straight away instead of waiting for a provider to report a change.
    render();
}

ProjectStageIndicator::~ProjectStageIndicator() = default;

// Reads both providers afresh on each call, so it does not matter which of the two changed or in
// what order they arrive.
void ProjectStageIndicator::render()
{
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    const auto stages = _scope.read(kanbanStagesListProvider);
    // The old content may hold the very button whose handler led to this call, so it is deleted
    // later and not at once. Until then it is hidden and out of the layout, so it cannot show
    // beside the new content.
    if (_content) {
        _layout->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    // Nothing can be drawn without the project, so a bundle without a value keeps the loader even
    // if it failed. For the stages an error counts as an answer and leads to the fallback form; an
    // existing value is preferred over an error.
    if (!bundle.hasValue() || (!stages.hasValue() && !stages.hasError()))
        _content = new AppLoader(40);
    else if (stages.hasValue())
        _content = customForm(bundle.value().project, stages.value());
    else
        _content = fallbackForm(bundle.value().project);
    _layout->addWidget(_content);
}

// Header, bar, cells and alert are all drawn from one strip computed here, so they agree on the
// current stage. Nothing in the form is updated in place.
QWidget *ProjectStageIndicator::customForm(const Project &project, const QList<KanbanStage> &stages)
{
    const AppLocalizations l10n = pageTexts(this);
    const ProjectStageStrip strip = projectStageStrip(stages, project);
    auto *form = new QWidget;
    form->setObjectName(u"stageIndicatorCustom"_s);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    auto *header = new QHBoxLayout;
    header->addWidget(percentChip(strip.percent()), 0, Qt::AlignVCenter);
    header->addStretch(1);
    auto *designer = new ui::IconButton(u"settings"_s);
    designer->setObjectName(u"stageWorkflowDesigner"_s);
    designer->setToolTip(texts::workflowDesigner(l10n));
    connect(designer, &ui::IconButton::clicked, this, [this] {
        // Without a router above this widget the click does nothing.
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::workflowDesigner));
    });
    header->addWidget(designer);
    if (strip.offersMove())
        header->addWidget(moveMenu(project, strip));
    column->addLayout(header);
    const QColor surface = ui::theme().colors.surfaceContainerHighest;
    // Contrast is measured against the bar's own track, because that is what the fill lies on. A
    // project without a current stage gets the theme's primary colour.
    const QColor barColor = strip.current
        ? ReadableColor::readableOn(QColor::fromRgba(strip.current->color()), surface, 3.0)
        : ui::theme().colors.primary;
    column->addWidget(new StageProgressBar(strip.progress(), barColor));
    column->addWidget(scrollingStrip(stageCells(project, strip), kStageStripHeight));
    // The text below dereferences strip.current, so this condition must hold only when there is a
    // current stage.
    if (strip.inCancelledStage()) {
        auto *text = new QLabel(getLocalizedName(*strip.current, l10n) + u"\n"_s
            + texts::projectInCancelledStage(l10n));
        // As plain text the line break above is kept and a stage name that looks like markup is
        // shown literally.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        auto *alert = new GlassAlert(text, QColor(), AlertTone::danger);
        alert->setObjectName(u"stageCancelledAlert"_s);
        column->addWidget(alert);
    }
    return form;
}

// Cells follow the order of strip.shown, and stateAt() expects an index into that same list.
QWidget *ProjectStageIndicator::stageCells(const Project &project, const ProjectStageStrip &strip)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *cells = new QWidget;
    QHBoxLayout *row = cellRow(cells);
    const QString from = strip.current ? getLocalizedName(*strip.current, l10n) : QString();
    for (qsizetype index = 0; index < strip.shown.size(); ++index) {
        const KanbanStage &stage = strip.shown.at(index);
        const StripStageState state = strip.stateAt(int(index));
        std::function<void()> onClick;
        // No other state gets a handler, so current, passed and forbidden cells ignore clicks.
        // Project and stage are copied because the strip belongs to customForm and is gone when
        // the click comes.
        if (state == StripStageState::allowed)
            onClick = [this, project, stage] { confirmMove(project, stage); };
        QWidget *cell = stripStageCell(getLocalizedName(stage, l10n), state,
            QColor::fromRgba(stage.color()), stage.icon(), std::move(onClick));
        cell->setObjectName(u"stageCell_"_s + stage.slug);
        if (state == StripStageState::forbidden)
            cell->setToolTip(texts::transitionNotAllowedFrom(l10n, from));
        row->addWidget(cell);
    }
    row->addStretch(1);
    return cells;
}

// Needs a strip with a current stage, since the click handler dereferences it unchecked;
// customForm builds the menu only when offersMove() says so. The handler keeps its own copies of
// project and strip, so it offers the stages as they were when the form was built.
QWidget *ProjectStageIndicator::moveMenu(const Project &project, const ProjectStageStrip &strip)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::Button *button = moveButton(l10n);
    connect(button, &ui::Button::clicked, this, [this, button, project, strip] {
        const AppLocalizations texts = pageTexts(this);
        ui::PopupMenu menu(this);
        menu.setObjectName(u"stageMovePopup"_s);
        menu.setItemHeight(48);
        // The current stage heads the menu as a disabled, faded entry: it shows where the project
        // stands and cannot be chosen.
        QAction *current
            = menu.addItem(strip.current->icon(), getLocalizedName(*strip.current, texts),
                QString(), ui::withAlpha(QColor::fromRgba(strip.current->color()), 0.5));
        current->setEnabled(false);
        menu.addSeparator();
        for (const KanbanStage &stage : strip.allowed)
            menu.addItem(stage.icon(), getLocalizedName(stage, texts), stage.id,
                QColor::fromRgba(stage.color()));
        // The page can change while the menu is open, so the widget is checked before any member
        // is used. A menu closed without a choice ends here as well.
        const QPointer<ProjectStageIndicator> alive(this);
        const auto chosen = menu.choose(button->mapToGlobal(QPoint(0, button->height())));
        if (!alive || !chosen)
            return;
        // Finds the stage again by the id stored in its menu entry. Ids must be unique among the
        // allowed stages, because the loop goes on after a match and would ask once more for a
        // second one.
        for (const KanbanStage &stage : strip.allowed) {
            if (stage.id == chosen->toString())
                confirmMove(project, stage);
        }
    });
    return button;
}

// Shared end of both ways to move in the configured form, the cell click and the menu. Returns
// while the dialog is still open; the rest runs in the task.
void ProjectStageIndicator::confirmMove(const Project &project, const KanbanStage &target)
{
    const QString name = getLocalizedName(target, pageTexts(this));
    QPointer<ProjectStageIndicator> self(this);
    // The captures are copies because the references passed in may be gone before the user
    // answers. They live in the closure and not in the coroutine's frame, so the closure has to
    // last until the task ends.
    runForOwner(this, [this, self, project, target, name]() -> QCoro::Task<> {
        BoardMoveDialogs dialogs(_scope, this);
        auto asking = dialogs.confirmMove(project, target);
        const std::optional<StageMoveOptions> options = co_await std::move(asking);
        // _moveStage is a member, so `self` is tested first. A dialog that yields no options
        // leaves the project where it is.
        if (self && options)
            _moveStage(KanbanStageRef::of(target), name, options);
    });
}

// Works from the project's own stage value alone, for when the configured stages could not be
// loaded. Its cells take no clicks, which leaves the menu as the way to move.
QWidget *ProjectStageIndicator::fallbackForm(const Project &project)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *form = new QWidget;
    form->setObjectName(u"stageIndicatorFallback"_s);
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.md);
    auto *header = new QHBoxLayout;
    header->addWidget(percentChip(fixedStagePercent(project.stage)), 0, Qt::AlignVCenter);
    header->addStretch(1);
    // Completed and cancelled projects get no menu here, even if transitions from them are listed.
    if (!allowedTransitions(project.stage).isEmpty() && project.stage != ProjectStage::Completed
        && project.stage != ProjectStage::Cancelled)
        header->addWidget(fallbackMoveMenu(project));
    column->addLayout(header);
    const int current = fixedStageIndex(project.stage);
    // Divides by the number of steps, not of stages, so the last stage fills the bar: with five
    // stages, index 2 gives 2 / 4 = 0.5. The track needs at least two stages. The chip's number
    // comes from fixedStagePercent and not from this quotient.
    const double track = double(fixedStageTrack().size() - 1);
    column->addWidget(
        new StageProgressBar(current < 0 ? 0 : current / track, ui::theme().colors.primary));
    auto *cells = new QWidget;
    QHBoxLayout *row = cellRow(cells);
    for (qsizetype index = 0; index < fixedStageTrack().size(); ++index) {
        const ProjectStage stage = fixedStageTrack().at(index);
        // With a current index of 2, cells 0 and 1 are passed, 2 is current and the rest look
        // idle. A stage off the track has a negative index, which matches no cell, so the whole
        // strip looks idle and the bar stays empty.
        const StripStageState state = current >= 0 && index < current ? StripStageState::passed
            : index == current                                        ? StripStageState::current
                                                                      : StripStageState::forbidden;
        row->addWidget(stripStageCell(getLabel(stage, l10n), state,
            QColor::fromRgba(projectStageColor(stage)), projectStageIcon(stage), {}));
    }
    row->addStretch(1);
    column->addWidget(scrollingStrip(cells, kStageStripHeight));
    return form;
}

QWidget *ProjectStageIndicator::fallbackMoveMenu(const Project &project)
{
    ui::Button *button = moveButton(pageTexts(this));
    const ProjectStage from = project.stage;
    // Captures just the stage value, from which the allowed targets are worked out at each click.
    connect(button, &ui::Button::clicked, this, [this, button, from] {
        const AppLocalizations l10n = pageTexts(this);
        ui::PopupMenu menu(this);
        menu.setObjectName(u"stageMovePopup"_s);
        menu.setItemHeight(48);
        // Each entry carries its stage as an int, which is turned back into the enum after the
        // choice.
        for (ProjectStage stage : allowedTransitions(from))
            menu.addItem(projectStageIcon(stage), getLabel(stage, l10n), int(stage),
                QColor::fromRgba(projectStageColor(stage)));
        const QPointer<ProjectStageIndicator> alive(this);
        const auto chosen = menu.choose(button->mapToGlobal(QPoint(0, button->height())));
        if (!alive || !chosen)
            return;
        const auto stage = ProjectStage(chosen->toInt());
        const QString slug = QString::fromLatin1(jsonio::wireName(kProjectStageNames, stage));
        // A fixed stage has no id to give, so the target is named by its slug, the stage's wire
        // name. No dialog is shown on this path, hence the empty options.
        _moveStage({ .id = {}, .slug = slug }, getLabel(stage, l10n), std::nullopt);
    });
    return button;
}

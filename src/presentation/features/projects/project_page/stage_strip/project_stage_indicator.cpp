/*
 * Shows where a project stands among its stages and lets the user move it on. Two watched
 * providers, the project's bundle and the kanban stages, drive render, which replaces the whole
 * content with a loader, a form of custom stages or a form of the fixed ones. Both forms share the
 * cells, connectors, percent chip and progress bar defined first. A move on custom stages passes
 * through a confirming dialog, while one on fixed stages goes straight out; either way the
 * _moveStage callback is handed the target and nothing is redrawn here. The new stage appears when
 * the bundle reports it.
 */
#include "presentation/features/projects/project_page/stage_strip/project_stage_indicator.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_io.h"
#include "core/utils/readable_color.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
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
#include "presentation/features/projects/project_page/stage_strip/stage_info_dialog.h"
#include "presentation/features/projects/project_page/stage_strip/stage_strip_view.h"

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
#include <QStringList>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCellWidth = 70;
constexpr int kConnectorWidth = 20;
// From the top a cell holds the badge row of 14, a gap of 2 and the circle's box of 48, so the
// circle ends at 64. The remaining 46 pixels are for the gap and up to two lines of the name.
constexpr int kStageCellHeight = 110;
constexpr int kBadgeRow = 14;
constexpr int kStageBadgeSize = 12;
constexpr int kCircleTop = kBadgeRow + 2;
constexpr int kCircleBox = 48;
constexpr int kStageStripHeight = 128;
// Cells start at kCellWidth and widen by kCellGrowth up to this, so the possible widths are 70, 80
// and so on to 160.
constexpr int kWidestCell = 160;
constexpr int kCellGrowth = 10;

/// The look of one stage on the strip.
struct CellLook {
    QColor fill;
    QColor border;
    qreal borderWidth = 0;
    QString icon;
    QColor iconColor;
    int diameter = 44;
    QColor nameColor;
    bool boldName = false;
};

// Hovering matters only to allowed and forbidden stages; without it both leave the switch and take
// the neutral look at the end. Passed and current stages look the same under the pointer. The
// values in each return follow the field order of CellLook, so a new field belongs at its end or
// in every return.
CellLook cellLook(StripStageState state, bool hovered, const QColor &color, const QString &icon)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    const QColor readable = ReadableColor::readableOn(color, colors.surface);
    switch (state) {
    case StripStageState::current:
        return { color, color, 3, icon, ReadableColor::foreground(color), 48, readable, true };
    case StripStageState::passed:
        // A passed stage shows a check in place of its own icon.
        return { ui::withAlpha(color, 0.3), ui::withAlpha(color, 0.5), 2, u"check"_s, readable, 44,
            colors.onSurface };
    case StripStageState::allowed:
        if (hovered)
            return { ui::withAlpha(color, 0.15), ui::withAlpha(color, 0.6), 2, icon, readable, 44,
                readable, true };
        break;
    case StripStageState::forbidden:
        if (hovered)
            return { ui::withAlpha(colors.error, 0.08), ui::withAlpha(colors.error, 0.3), 1.5,
                u"block"_s, ui::withAlpha(colors.error, 0.5), 44,
                ui::withAlpha(colors.error, 0.7) };
        break;
    }
    // A border width of 0 makes the cell paint without a pen, so the invalid border colour is not
    // used.
    return { colors.surfaceContainerHighest, {}, 0, icon, colors.onSurfaceVariant, 44,
        colors.onSurfaceVariant };
}

/// What one stage on the strip shows besides its name.
struct CellStage {
    QString name;
    StripStageState state = StripStageState::forbidden;
    QColor color;
    QString icon;
    bool isDefault = false;
    bool isFinal = false;
    /// The fixed stages without a company pipeline take no pointer input.
    bool inert = false;
    /// The strip's cells are alike, as wide as its longest name needs.
    int width = kCellWidth;
};

/// How wide the strip's cells are: enough for every name on two lines at most, in the bold of
/// the current stage, each word whole; at least kCellWidth.
int stageCellWidth(const QStringList &names)
{
    QFont font = ui::theme().font(ui::theme().text.labelSmall);
    font.setBold(true);
    // wholeWordTextLines cuts what two lines cannot hold, so the joined lines equal the name only
    // if nothing was lost. The name is simplified for the comparison because the lines are joined
    // by single spaces, while the name may contain runs of them.
    const auto fits = [&](int width) {
        return std::ranges::all_of(names, [&](const QString &name) {
            return wholeWordTextLines(name, font, width, 2).join(u' ') == name.simplified();
        });
    };
    int width = kCellWidth;
    // Tries 70, 80, 90 and so on: if the longest name needs 95 pixels, the result is 100. At 160
    // the loop ends without a test, and a name that is still too long is cut when painted. With no
    // names the result is 70.
    while (width < kWidestCell && !fits(width))
        width += kCellGrowth;
    return width;
}

/// One stage on the strip: its default and final badges over its circle over its name, two
/// lines at most. Stages it may go to and those it may not answer the pointer: they light up
/// under it, show the click or the not-allowed cursor, and report a click.
class StageCell : public QWidget {
public:
    StageCell(CellStage stage, std::function<void()> onClick)
        : _stage(std::move(stage))
        , _onClick(std::move(onClick))
    {
        setFixedSize(_stage.width, kStageCellHeight);
        setAccessibleName(_stage.name);
        // The cursor is set once, as a cell's stage does not change during its life; a new state
        // comes with a new cell.
        setCursor(!answersPointer()                        ? Qt::ArrowCursor
                : _stage.state == StripStageState::allowed ? Qt::PointingHandCursor
                                                           : Qt::ForbiddenCursor);
    }

    [[nodiscard]] bool hovered() const { return _hovered; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Worked out at each paint, so a change of hover needs no more than an update.
        const CellLook look = cellLook(_stage.state, _hovered, _stage.color, _stage.icon);
        paintBadges(painter);
        // The pen is centred on the outline, so half the border is taken off to keep its outer
        // edge at the wanted diameter. A passed stage has (48 - 44) / 2 + 2 / 2 = 3, an outline of
        // 42 and an outer edge of 44. The current one has 0 + 1.5, an outline of 45 and an outer
        // edge of 48.
        const qreal inset = (kCircleBox - look.diameter) / 2.0 + look.borderWidth / 2;
        const QRectF circle
            = QRectF((width() - kCircleBox) / 2.0, kCircleTop, kCircleBox, kCircleBox)
                  .adjusted(inset, inset, -inset, -inset);
        painter.setBrush(look.fill);
        painter.setPen(look.borderWidth > 0 ? QPen(look.border, look.borderWidth) : Qt::NoPen);
        painter.drawEllipse(circle);
        // The icon shrinks with the circle: 45 - 20 = 25 pixels on the current stage, 42 - 20 = 22
        // on a passed one.
        ui::paintIcon(painter, circle.adjusted(10, 10, -10, -10), look.icon, look.iconColor);
        QFont font = ui::theme().font(ui::theme().text.labelSmall);
        font.setBold(look.boldName);
        painter.setFont(font);
        painter.setPen(look.nameColor);
        // At most two lines broken between words; what does not fit is cut with an ellipsis.
        const qreal lineHeight = QFontMetricsF(font).lineSpacing();
        // 16 + 48 - 2 = 62 pixels plus the small spacing. It is counted from the circle's full
        // box, so names line up whatever the diameter of their circles.
        qreal top = kCircleTop + kCircleBox + ui::theme().spacing.sm - 2;
        for (const QString &line : wholeWordTextLines(_stage.name, font, width(), 2)) {
            painter.drawText(
                QRectF(0, top, width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop, line);
            top += lineHeight;
        }
    }

    bool event(QEvent *event) override
    {
        // A badge's own tip comes before the cell's tool tip. Away from the badges the event goes
        // to QWidget, which shows the tip set on the cell, if it has one.
        if (event->type() == QEvent::ToolTip) {
            const QString badge = badgeTipAt(static_cast<QHelpEvent *>(event)->pos());
            if (!badge.isEmpty()) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), badge, this);
                return true;
            }
        }
        return QWidget::event(event);
    }

    void enterEvent(QEnterEvent *event) override
    {
        QWidget::enterEvent(event);
        // A cell that does not answer the pointer is entered as not hovered and keeps its look.
        setHovered(answersPointer());
    }

    void leaveEvent(QEvent *event) override
    {
        QWidget::leaveEvent(event);
        setHovered(false);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // Taken, so that the release comes back here: an ignored press hands it to the parent.
        if (_onClick && event->button() == Qt::LeftButton)
            event->accept();
        else
            QWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Releasing outside the cell gives the click up, as with an ordinary button.
        if (_onClick && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint()))
            _onClick();
    }

private:
    // Decides the hover look and the cursor, not the click, which depends on _onClick alone. A
    // forbidden stage with no information therefore lights up but reports nothing.
    [[nodiscard]] bool answersPointer() const
    {
        return !_stage.inert
            && (_stage.state == StripStageState::allowed
                || _stage.state == StripStageState::forbidden);
    }

    void setHovered(bool hovered)
    {
        // Repaints only on a real change.
        if (_hovered == hovered)
            return;
        _hovered = hovered;
        update();
    }

    /// Where the badges stand: the star of the default stage, then the flag of the final one.
    [[nodiscard]] QList<std::pair<QRectF, bool>> badgeBoxes() const
    {
        // The flag in each pair tells the two badges apart: true is the default stage's star,
        // false the final stage's flag. Painting and tool tips both take their boxes from here, so
        // the tip's area matches what is drawn.
        QList<bool> badges;
        if (_stage.isDefault)
            badges.append(true);
        if (_stage.isFinal)
            badges.append(false);
        const qreal gap = ui::theme().spacing.xxs;
        // One badge spans 12 pixels and starts at (70 - 12) / 2 = 29 in a cell 70 wide; two span
        // 24 plus the gap. With none the span comes out negative, but the loop then makes no box.
        const qreal span = badges.size() * kStageBadgeSize + (badges.size() - 1) * gap;
        qreal left = (width() - span) / 2;
        QList<std::pair<QRectF, bool>> boxes;
        for (bool isDefault : badges) {
            boxes.append({ QRectF(left, (kBadgeRow - kStageBadgeSize) / 2.0, kStageBadgeSize,
                               kStageBadgeSize),
                isDefault });
            left += kStageBadgeSize + gap;
        }
        return boxes;
    }

    void paintBadges(QPainter &painter) const
    {
        for (const auto &[box, isDefault] : badgeBoxes())
            ui::paintIcon(painter, box, isDefault ? u"star"_s : u"flag"_s,
                argb(isDefault ? fixedcolors::kAmber500 : fixedcolors::kGreen500));
    }

    [[nodiscard]] QString badgeTipAt(const QPoint &point) const
    {
        const AppLocalizations l10n = pageTexts(this);
        for (const auto &[box, isDefault] : badgeBoxes()) {
            // The boxes are in the cell's own coordinates, as is the position of the tool tip
            // event.
            if (box.contains(point))
                return isDefault ? texts::defaultStage(l10n) : texts::finalStage(l10n);
        }
        return {};
    }

    CellStage _stage;
    // Empty for a cell without a click; both mouse handlers test it before use.
    std::function<void()> _onClick;
    bool _hovered = false;
};

/// The bar from one stage to the next, level with the circles' middle: in the next stage's
/// colour once this one is passed.
class StageConnector : public QWidget {
public:
    // A colour means that the stage before the bar is passed; nullopt leaves the bar in the
    // neutral tone.
    explicit StageConnector(std::optional<QColor> passedInto)
        : _passedInto(std::move(passedInto))
    {
        setObjectName(u"stageConnector"_s);
        setFixedSize(kConnectorWidth, kStageCellHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(_passedInto ? ui::withAlpha(*_passedInto, 0.4)
                                     : ui::theme().colors.surfaceContainerHighest);
        // The circle's middle is at 16 + 48 / 2 = 40, so a bar 3 high starts at 38.5 and ends at
        // 41.5.
        painter.drawRoundedRect(
            QRectF(0, kCircleTop + kCircleBox / 2.0 - 1.5, kConnectorWidth, 3), 2, 2);
    }

private:
    std::optional<QColor> _passedInto;
};

QWidget *stripStageCell(CellStage stage, std::function<void()> onClick)
{
    return new StageCell(std::move(stage), std::move(onClick));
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
    // Keeps the chip at the size of its text when the header has room to spare.
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    chip->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: 12px; }"_s.arg(
        colors.onPrimaryContainer.name(), colors.primaryContainer.name()));
    return chip;
}

/// A thin bar filled to `value` (0 to 1).
class StageProgressBar : public QWidget {
public:
    // The value is not clamped, so the caller must keep it within 0 and 1.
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
        // The filled width follows the widget's present width: at 0.25 a bar 200 pixels wide is
        // filled to 50, and resizing keeps the share.
        painter.drawRoundedRect(QRectF(0, 0, width() * _value, height()), 4, 4);
    }

private:
    double _value;
    QColor _color;
};

QHBoxLayout *cellRow(QWidget *holder)
{
    auto *row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    // Cells and connectors must touch: the bars join the stages only without gaps, and the
    // centring in customForm counts on exactly these widths.
    row->setSpacing(0);
    return row;
}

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
    // The subscriptions are kept as members, and either one leads to a full render, because the
    // form depends on both answers.
    _stages
        = state::watch(scope, kanbanStagesListProvider, this, [this](const auto &) { render(); });
    _bundle = state::watch(
        scope, projectDetailsBundleProvider(_projectId), this, [this](const auto &) { render(); });
    // Shows the state at construction, without waiting for a first notice.
    render();
}

ProjectStageIndicator::~ProjectStageIndicator() = default;

void ProjectStageIndicator::render()
{
    const auto bundle = _scope.read(projectDetailsBundleProvider(_projectId));
    const auto stages = _scope.read(kanbanStagesListProvider);
    // Deletion waits for the event loop, so the old content leaves the layout and is hidden now.
    // It would otherwise stay visible beside its replacement until then.
    if (_content) {
        _layout->removeWidget(_content);
        _content->hide();
        _content->deleteLater();
    }
    // The project is needed for both forms, so without it there is only the loader. Stages still
    // on their way also mean waiting. Once they have a value the custom form is built; an error
    // without a value leads to the fixed stages instead.
    if (!bundle.hasValue() || (!stages.hasValue() && !stages.hasError()))
        _content = new AppLoader(40);
    else if (stages.hasValue())
        _content = customForm(bundle.value().project, stages.value());
    else
        _content = fallbackForm(bundle.value().project);
    _layout->addWidget(_content);
}

// Builds the form from one ProjectStageStrip, which holds the shown stages, the current one and
// the allowed targets, so header, bar, cells and menu agree with each other.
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
        // Without a router around this widget the click does nothing.
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::workflowDesigner));
    });
    header->addWidget(designer);
    // moveMenu dereferences the strip's current stage unchecked, so it may be called only behind
    // this test.
    if (strip.offersMove())
        header->addWidget(moveMenu(project, strip));
    column->addLayout(header);
    const QColor surface = ui::theme().colors.surfaceContainerHighest;
    // The colour is fitted to the bar's own track, against which it is seen, not to the page's
    // surface. Without a current stage the theme's primary colour stands in.
    const QColor barColor = strip.current
        ? ReadableColor::readableOn(QColor::fromRgba(strip.current->color()), surface, 3.0)
        : ui::theme().colors.primary;
    column->addWidget(new StageProgressBar(strip.progress(), barColor));
    QStringList names;
    for (const KanbanStage &stage : strip.shown)
        names.append(getLocalizedName(stage, l10n));
    // One width for all cells, taken from the names as they are displayed. The cells and the
    // centring below must use the same number.
    const int cellWidth = stageCellWidth(names);
    auto *view = new StageStripView(stageCells(project, strip, cellWidth), kStageStripHeight);
    // Centred on the current stage the first time it shows, never again for this page.
    if (strip.currentIndex >= 0 && !_centred) {
        const QPointer<ProjectStageIndicator> self(this);
        // The cell at index i starts at i * (cellWidth + 20). The point passed is the middle of
        // that cell together with the connector after it: for index 2 and a width of 70 it is 2 *
        // 90 + 35 + 10 = 225.
        view->centreOn(strip.currentIndex * (cellWidth + kConnectorWidth) + cellWidth / 2
                + kConnectorWidth / 2,
            [self] {
                // The flag is set by the view's callback, not right after the call, so a view
                // replaced before it calls back leaves the centring to its successor. The callback
                // may come after the indicator is gone, hence the guarded pointer.
                if (self)
                    self->_centred = true;
            });
    }
    column->addWidget(view);
    if (strip.inCancelledStage()) {
        auto *text = new QLabel(getLocalizedName(*strip.current, l10n) + u"\n"_s
            + texts::projectInCancelledStage(l10n));
        // Keeps the line break between name and message, which rich text would fold into a space,
        // and shows the stage's name literally.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        auto *alert = new GlassAlert(text, QColor(), AlertTone::danger);
        alert->setObjectName(u"stageCancelledAlert"_s);
        column->addWidget(alert);
    }
    return form;
}

// Lays out one cell per shown stage with a connector between neighbours. What a click does is
// decided here from the stage's state; the cell only reports it.
QWidget *ProjectStageIndicator::stageCells(
    const Project &project, const ProjectStageStrip &strip, int cellWidth)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *cells = new QWidget;
    QHBoxLayout *row = cellRow(cells);
    const QString from = strip.current ? getLocalizedName(*strip.current, l10n) : QString();
    for (qsizetype index = 0; index < strip.shown.size(); ++index) {
        const KanbanStage &stage = strip.shown.at(index);
        const StripStageState state = strip.stateAt(int(index));
        // Stays empty for the current stage, for passed ones and for a forbidden stage without
        // information; such cells take no click.
        std::function<void()> onClick;
        // Project and stage are captured by value, as the strip they come from does not outlive
        // the building of the form.
        if (state == StripStageState::allowed)
            onClick = [this, project, stage] { confirmMove(project, stage); };
        else if (state == StripStageState::forbidden && stageHasInformation(stage))
            onClick = [this, stage] { showStageInformation(this, stage); };
        QWidget *cell = stripStageCell({ .name = getLocalizedName(stage, l10n),
                                           .state = state,
                                           .color = QColor::fromRgba(stage.color()),
                                           .icon = stage.icon(),
                                           .isDefault = stage.isDefault,
                                           .isFinal = stage.isFinal,
                                           .width = cellWidth },
            std::move(onClick));
        cell->setObjectName(u"stageCell_"_s + stage.slug);
        if (state == StripStageState::forbidden)
            cell->setToolTip(texts::transitionNotAllowedFrom(l10n, from));
        row->addWidget(cell);
        // The last cell gets no connector, so five stages have four bars. A bar takes the next
        // stage's colour only if the stage before it is passed; the one leaving the current stage
        // stays neutral.
        if (index + 1 < strip.shown.size()) {
            const QColor next = QColor::fromRgba(strip.shown.at(index + 1).color());
            row->addWidget(new StageConnector(
                state == StripStageState::passed ? std::optional(next) : std::nullopt));
        }
    }
    // The cells have a fixed width, so the stretch takes any spare room and keeps them together at
    // the left.
    row->addStretch(1);
    return cells;
}

// The strip must have a current stage, since the menu opens with it.
QWidget *ProjectStageIndicator::moveMenu(const Project &project, const ProjectStageStrip &strip)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::Button *button = moveButton(l10n);
    // The menu is built at each click from copies of the project and strip made with the button. A
    // change in either provider renders a new button with new copies.
    connect(button, &ui::Button::clicked, this, [this, button, project, strip] {
        const AppLocalizations texts = pageTexts(this);
        ui::PopupMenu menu(this);
        menu.setObjectName(u"stageMovePopup"_s);
        menu.setItemHeight(48);
        // The stage the project is in heads the menu for orientation only: it is disabled and
        // carries no id, so it cannot be the choice.
        QAction *current
            = menu.addItem(strip.current->icon(), getLocalizedName(*strip.current, texts),
                QString(), ui::withAlpha(QColor::fromRgba(strip.current->color()), 0.5));
        current->setEnabled(false);
        menu.addSeparator();
        for (const KanbanStage &stage : strip.allowed)
            menu.addItem(stage.icon(), getLocalizedName(stage, texts), stage.id,
                QColor::fromRgba(stage.color()));
        // choose returns only when the menu is done, and the indicator can be destroyed in the
        // meantime. This is tested before any member is used; a menu closed without a choice ends
        // here too.
        const QPointer<ProjectStageIndicator> alive(this);
        const auto chosen = menu.choose(button->mapToGlobal(QPoint(0, button->height())));
        if (!alive || !chosen)
            return;
        // The menu carries only the id, so the stage is looked up again among the allowed ones. An
        // id that is not there moves nothing.
        for (const KanbanStage &stage : strip.allowed) {
            if (stage.id == chosen->toString())
                confirmMove(project, stage);
        }
    });
    return button;
}

// The task goes on after this call returns, so it captures project, target and name by value
// instead of using the references.
void ProjectStageIndicator::confirmMove(const Project &project, const KanbanStage &target)
{
    const QString name = getLocalizedName(target, pageTexts(this));
    QPointer<ProjectStageIndicator> self(this);
    runForOwner(this, [this, self, project, target, name]() -> QCoro::Task<> {
        // The object lives in the coroutine's frame and so lasts as long as the question it asks.
        BoardMoveDialogs dialogs(_scope, this);
        auto asking = dialogs.confirmMove(project, target);
        const std::optional<StageMoveOptions> options = co_await std::move(asking);
        // The guard comes first, because _moveStage is a member and may not be touched once the
        // indicator is gone. No options means that the user gave up the move, so nothing is sent.
        if (self && options)
            _moveStage(KanbanStageRef::of(target), name, options);
    });
}

// Stands in when the company's stages could not be loaded. It draws the fixed track with the same
// parts, but its cells are inert, so the menu is the only way to move.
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
    // Completed and cancelled projects get no menu here, even if the transition table lists
    // targets for them.
    if (!allowedTransitions(project.stage).isEmpty() && project.stage != ProjectStage::Completed
        && project.stage != ProjectStage::Cancelled)
        header->addWidget(fallbackMoveMenu(project));
    column->addLayout(header);
    // Negative when the project's stage is not on the track. The bar is then empty and no cell is
    // passed or current.
    const int current = fixedStageIndex(project.stage);
    // The steps between stages are counted, not the stages, so the last one fills the bar: on a
    // track of five, index 2 gives 2 / 4 = 0.5. The double keeps the division from dropping the
    // fraction.
    const double track = double(fixedStageTrack().size() - 1);
    column->addWidget(
        new StageProgressBar(current < 0 ? 0 : current / track, ui::theme().colors.primary));
    QStringList names;
    for (const ProjectStage stage : fixedStageTrack())
        names.append(getLabel(stage, l10n));
    const int cellWidth = stageCellWidth(names);
    auto *cells = new QWidget;
    QHBoxLayout *row = cellRow(cells);
    for (qsizetype index = 0; index < fixedStageTrack().size(); ++index) {
        const ProjectStage stage = fixedStageTrack().at(index);
        // Stages after the current one count as forbidden here, but being inert they show the
        // neutral look and the plain arrow, not the blocked one.
        const StripStageState state = current >= 0 && index < current ? StripStageState::passed
            : index == current                                        ? StripStageState::current
                                                                      : StripStageState::forbidden;
        row->addWidget(stripStageCell({ .name = getLabel(stage, l10n),
                                          .state = state,
                                          .color = QColor::fromRgba(projectStageColor(stage)),
                                          .icon = projectStageIcon(stage),
                                          .inert = true,
                                          .width = cellWidth },
            {}));
        // Same rule as in stageCells: a coloured bar only after a passed stage, and none after the
        // last.
        if (index + 1 < fixedStageTrack().size()) {
            const QColor next
                = QColor::fromRgba(projectStageColor(fixedStageTrack().at(index + 1)));
            row->addWidget(new StageConnector(
                state == StripStageState::passed ? std::optional(next) : std::nullopt));
        }
    }
    row->addStretch(1);
    column->addWidget(new StageStripView(cells, kStageStripHeight));
    return form;
}

// Unlike moveMenu it lists only the targets, without the current stage, and asks for no
// confirmation.
QWidget *ProjectStageIndicator::fallbackMoveMenu(const Project &project)
{
    ui::Button *button = moveButton(pageTexts(this));
    // The stage is all the click needs, so it is copied instead of the whole project.
    const ProjectStage from = project.stage;
    connect(button, &ui::Button::clicked, this, [this, button, from] {
        const AppLocalizations l10n = pageTexts(this);
        ui::PopupMenu menu(this);
        menu.setObjectName(u"stageMovePopup"_s);
        menu.setItemHeight(48);
        // Each item carries its stage as an int, which the same cast turns back into the enum
        // after the choice.
        for (ProjectStage stage : allowedTransitions(from))
            menu.addItem(projectStageIcon(stage), getLabel(stage, l10n), int(stage),
                QColor::fromRgba(projectStageColor(stage)));
        // The indicator may be destroyed while the menu is open, so the pointer is tested before
        // _moveStage is used.
        const QPointer<ProjectStageIndicator> alive(this);
        const auto chosen = menu.choose(button->mapToGlobal(QPoint(0, button->height())));
        if (!alive || !chosen)
            return;
        const auto stage = ProjectStage(chosen->toInt());
        // A fixed stage has no id of its own, so the move names it by its wire name as the slug.
        // The nullopt passed with it stands where confirmMove passes the options from its dialog.
        const QString slug = QString::fromLatin1(jsonio::wireName(kProjectStageNames, stage));
        _moveStage({ .id = {}, .slug = slug }, getLabel(stage, l10n), std::nullopt);
    });
    return button;
}

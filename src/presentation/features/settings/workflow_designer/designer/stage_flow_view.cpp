/*
 * Draws the working stages as a sideways-scrolling chain of boxes and arrows, with the cancelled
 * stages in a section below. setStages stores the list and the selected id, then rebuild replaces
 * the old nodes, since a node fixes its texts and colours when it is built. Taps and holds leave
 * as signals, and the selection shown changes with the next setStages call. The hidden horizontal
 * scroll bar is the shared state for scrolling: the two buttons animate its value, and its signals
 * decide which of them shows.
 */
#include "presentation/features/settings/workflow_designer/designer/stage_flow_view.h"

#include "core/services/haptic_service.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_quote_terms_print_settings.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/common/widgets/press_and_hold.h"
#include "presentation/features/settings/workflow_designer/designer/designer_layout.h"
#include "presentation/features/settings/workflow_designer/designer/stage_flow_rules.h"

#include "ui/box_layouts.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One stage of the flow: a rounded box in the stage's colour, filled with it when selected.
class FlowStageNode : public QWidget {
public:
    // Builds the whole content once and keeps just the colour and the selected flag for painting.
    // Nothing here updates later, so a changed stage or selection needs a new node.
    FlowStageNode(const KanbanStage &stage, const QList<KanbanStage> &stages, bool selected)
        : _color(QColor::fromRgba(stage.color()))
        , _selected(selected)
    {
        setObjectName(u"stageNode_"_s + stage.id);
        setCursor(Qt::PointingHandCursor);
        const ui::Theme &theme = ui::theme();
        const AppLocalizations l10n = pageTexts(nullptr);
        const QColor white = argb(fixedcolors::kWhite);
        const QColor black = argb(fixedcolors::kBlack);
        // White wins a tie. The result matters for a selected node, whose box is filled with the
        // stage's colour; an unselected box has the surface colour and keeps the normal text
        // colours.
        const QColor foreground = ReadableColor::contrastRatio(white, _color)
                >= ReadableColor::contrastRatio(black, _color)
            ? white
            : black;
        const QColor iconColor = selected ? foreground : _color;
        auto *column = ui::column(this, 0, {},
            QMargins(theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md));
        QList<QWidget *> badges;
        // On a selected node the badge gives up its own colour for the foreground, as amber or
        // green could vanish against the stage's fill. The lambda captures locals by reference, so
        // it must not outlive the constructor.
        const auto badge = [&](const QString &icon, const QColor &color, const QString &tip) {
            auto *view = new IconView(icon, 14, selected ? foreground : color);
            view->setToolTip(tip);
            badges.append(view);
        };
        if (stage.isDefault)
            badge(u"star"_s, argb(fixedcolors::kAmber500), texts::defaultStage(l10n));
        if (stage.isFinal)
            badge(u"flag"_s, argb(fixedcolors::kGreen500), texts::finalStage(l10n));
        if (stage.isCancelled)
            badge(u"cancel"_s, theme.colors.error, texts::cancelledStage(l10n));
        if (!stage.isVisibleOnBoard)
            badge(u"visibility_off"_s, theme.colors.onSurfaceVariant, texts::visibleOnBoard(l10n));
        // Row and spacing are added together, so a stage without badges starts with its icon and
        // has no gap above it.
        if (!badges.isEmpty()) {
            auto *row = ui::row(nullptr, theme.spacing.xs, badges);
            row->setAlignment(Qt::AlignHCenter);
            column->addLayout(row);
            column->addSpacing(theme.spacing.sm);
        }
        auto *icon = new IconView(stage.icon(), 22, iconColor);
        icon->setObjectName(u"stageNodeIcon"_s);
        column->addWidget(icon, 0, Qt::AlignHCenter);
        column->addSpacing(theme.spacing.sm);
        auto *name = new QLabel(getLocalizedName(stage, l10n));
        name->setObjectName(u"stageNodeName"_s);
        // QLabel guesses the format by default, so a stage name that looks like HTML would be
        // rendered as rich text.
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setAlignment(Qt::AlignHCenter);
        name->setFont(theme.font(theme.text.titleSmall.withWeight(600)));
        if (selected)
            setTextColor(name, foreground);
        column->addWidget(name);
        column->addSpacing(theme.spacing.xs);
        auto *summary = new QLabel(stageflow::transitionSummary(stage, stages, l10n));
        summary->setObjectName(u"stageNodeSummary"_s);
        // The summary holds stage names too, and its line break after the colon would collapse
        // into a space if the text were taken as rich text.
        summary->setTextFormat(Qt::PlainText);
        summary->setWordWrap(true);
        summary->setAlignment(Qt::AlignHCenter);
        summary->setFont(theme.font(theme.text.labelSmall));
        if (selected)
            setTextColor(summary, foreground);
        else
            keepMutedText(summary);
        column->addWidget(summary);
        // A missing limit and a limit of 0 both show no box. The presence test must come first, as
        // the value is read right after it.
        if (stage.wipLimit && *stage.wipLimit > 0) {
            column->addSpacing(theme.spacing.xs);
            auto *wip = new QLabel(u"WIP: "_s + QString::number(*stage.wipLimit));
            wip->setObjectName(u"stageNodeWip"_s);
            wip->setFont(theme.font(theme.text.labelSmall));
            wip->setAlignment(Qt::AlignCenter);
            // Alpha 51 of 255 is 20 percent, a light tint of the foreground over the stage's
            // colour.
            const QColor box = selected
                ? QColor(foreground.red(), foreground.green(), foreground.blue(), 51)
                : theme.colors.secondaryContainer;
            const QColor text = selected ? foreground : theme.colors.onSecondaryContainer;
            // HexArgb keeps the alpha in the colour name; the default format drops it, and the
            // tinted box would turn opaque with text of the same colour on it.
            wip->setStyleSheet(
                u"QLabel { background: %1; color: %2; border-radius: %3px; "
                u"padding: 2px 6px; }"_s.arg(box.name(QColor::HexArgb), text.name(QColor::HexArgb))
                    .arg(theme.spacing.sm));
            column->addWidget(wip, 0, Qt::AlignHCenter);
        }
        // Takes up spare height, so the content stays at the top when the node is taller than it
        // needs.
        column->addStretch(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ui::Theme &theme = ui::theme();
        const qreal border = _selected ? 3 : 2;
        QColor edge = _color;
        if (!_selected)
            edge.setAlphaF(0.5);
        painter.setPen(QPen(edge, border));
        painter.setBrush(_selected ? _color : theme.colors.surface);
        // The pen is centred on the outline, so half of it falls outside the rectangle. Moving in
        // by half the width, 1.5 for a border of 3, keeps the whole border inside the widget.
        const qreal inset = border / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
            theme.spacing.md, theme.spacing.md);
    }

private:
    QColor _color;
    bool _selected;
};

// The tile that ends the chain and asks for a new stage.
class AddStageTile : public QWidget {
public:
    AddStageTile()
    {
        setObjectName(u"stageFlowAddStage"_s);
        setCursor(Qt::PointingHandCursor);
        // The nodes pass the window's width here; the tile passes 0, so its width does not depend
        // on the window.
        setFixedWidth(designerlayout::stageNodeWidth(0));
        const ui::Theme &theme = ui::theme();
        auto *column = ui::column(this, theme.spacing.sm, {},
            QMargins(theme.spacing.md, theme.spacing.md, theme.spacing.md, theme.spacing.md));
        column->setAlignment(Qt::AlignCenter);
        column->addWidget(
            new IconView(u"add_circle_outline"_s, 36, theme.colors.primary), 0, Qt::AlignHCenter);
        auto *label = new QLabel(texts::addStage(pageTexts(nullptr)));
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        label->setFont(theme.font(theme.text.bodySmall.withWeight(600)));
        // The colour is given as a function that asks for the theme on each call, not as a value
        // fixed now.
        keepTextColor(label, [] { return ui::theme().colors.primary; });
        column->addWidget(label);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ui::Theme &theme = ui::theme();
        QColor edge = theme.colors.outline;
        edge.setAlphaF(0.5);
        painter.setPen(QPen(edge, 1));
        painter.setBrush(theme.colors.surfaceContainerLow);
        // Half of the 1 pixel pen, so the outline is not cut at the widget's edge.
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme.spacing.md, theme.spacing.md);
    }
};

IconView *flowArrow(const QColor &color)
{
    auto *arrow = new IconView(u"arrow_forward"_s, 28, color);
    arrow->setObjectName(u"stageFlowArrow"_s);
    arrow->setContentsMargins(ui::theme().spacing.xs, 0, ui::theme().spacing.xs, 0);
    return arrow;
}

} // namespace

// Builds the frame once and leaves the chain and the cancelled row empty until setStages is
// called. Members are initialised in the order they are declared, so _chainScroll must stay
// declared before _scrollAnimation, which needs its scroll bar.
StageFlowView::StageFlowView(QWidget *legend, QWidget *parent)
    : QWidget(parent)
    , _chainScroll(new QScrollArea)
    , _cancelledSection(new QWidget)
    , _scrollLeft(new ui::IconButton(u"chevron_left"_s, ui::IconButton::Variant::Tonal))
    , _scrollRight(new ui::IconButton(u"chevron_right"_s, ui::IconButton::Variant::Tonal))
    , _scrollAnimation(new QPropertyAnimation(_chainScroll->horizontalScrollBar(), "value", this))
{
    setObjectName(u"stageFlowView"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    auto *column = ui::column(this, 0);
    auto *title = new QLabel(texts::mainWorkflow(l10n));
    title->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    auto *titleRow = ui::row(nullptr, theme.spacing.xl, { title, legend });
    // Index 1 is the legend, which gets all the width the title leaves.
    titleRow->setStretch(1, 1);
    column->addLayout(titleRow);
    column->addSpacing(theme.spacing.lg);

    auto *chainHolder = new QWidget;
    _chain = ui::row(chainHolder, 0);
    _chain->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _chainScroll->setObjectName(u"stageFlowChain"_s);
    _chainScroll->setWidget(chainHolder);
    // Lets the holder fill the viewport while the chain is short. Once the chain's minimum width
    // is larger, the holder keeps that width and the scroll bar gets a range.
    _chainScroll->setWidgetResizable(true);
    _chainScroll->setFrameShape(QFrame::NoFrame);
    _chainScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is hidden but still holds value and range, which the buttons, the animation and
    // updateScrollState work with.
    _chainScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *chainRow
        = ui::row(nullptr, theme.spacing.xs, { _scrollLeft, _chainScroll, _scrollRight });
    chainRow->setStretch(1, 1);
    column->addLayout(chainRow);
    _scrollLeft->setObjectName(u"stageFlowScrollLeft"_s);
    _scrollRight->setObjectName(u"stageFlowScrollRight"_s);
    _scrollLeft->hide();
    _scrollRight->hide();
    _scrollAnimation->setDuration(300);
    _scrollAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    connect(_scrollLeft, &ui::IconButton::clicked, this, [this] { scrollBy(-200); });
    connect(_scrollRight, &ui::IconButton::clicked, this, [this] { scrollBy(200); });
    connect(_chainScroll->horizontalScrollBar(), &QScrollBar::valueChanged, this,
        [this] { updateScrollState(); });
    // The range is set when the layout runs, which can be after rebuild has returned, so the
    // buttons need this signal as well as the one for the value.
    connect(_chainScroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
        [this] { updateScrollState(); });

    _cancelledSection->setObjectName(u"stageFlowCancelled"_s);
    auto *cancelledColumn = ui::column(_cancelledSection, theme.spacing.sm);
    // The gap above the heading belongs to the section itself, so it disappears with the section
    // when there are no cancelled stages.
    cancelledColumn->setContentsMargins(0, theme.spacing.xxl + theme.spacing.lg, 0, 0);
    auto *heading = new QLabel(texts::cancelledLostStages(l10n));
    heading->setFont(theme.font(theme.text.titleMedium.withWeight(600)));
    keepTextColor(heading, [] { return ui::theme().colors.error; });
    auto *headingRow = ui::row(
        nullptr, theme.spacing.sm, { new IconView(u"cancel"_s, 20, theme.colors.error), heading });
    headingRow->setStretch(1, 1);
    cancelledColumn->addLayout(headingRow);
    auto *description = new QLabel(texts::cancelledStagesDescription(l10n));
    description->setWordWrap(true);
    description->setFont(theme.font(theme.text.bodySmall));
    keepMutedText(description);
    cancelledColumn->addWidget(description);
    cancelledColumn->addSpacing(theme.spacing.sm);
    _cancelled = ui::row(nullptr, theme.spacing.lg);
    _cancelled->setAlignment(Qt::AlignLeft);
    cancelledColumn->addLayout(_cancelled);
    column->addWidget(_cancelledSection);
}

// Replaces both values before rebuilding, because node compares each stage with _selectedStageId
// to decide how it is drawn.
void StageFlowView::setStages(const QList<KanbanStage> &stages, const QString &selectedStageId)
{
    _stages = stages;
    _selectedStageId = selectedStageId;
    rebuild();
}

// Empties both rows and fills them again from _stages, then fits the height of the scroll area to
// the new nodes.
void StageFlowView::rebuild()
{
    deleteLayoutItems(_chain);
    deleteLayoutItems(_cancelled);
    const ui::Theme &theme = ui::theme();
    const QList<KanbanStage> chain = stageflow::workingStages(_stages);
    for (qsizetype i = 0; i < chain.size(); ++i) {
        _chain->addWidget(node(chain[i], true));
        // Arrows stand between stages, and one in the outline colour leads to the add tile. Three
        // stages give two primary arrows and one outline arrow; no stages give the tile alone.
        if (i + 1 < chain.size())
            _chain->addWidget(flowArrow(theme.colors.primary));
    }
    if (!chain.isEmpty())
        _chain->addWidget(flowArrow(theme.colors.outline));
    auto *add = new AddStageTile;
    auto *press = new PressAndHold(add);
    // The tile answers taps; holding is left to the stages of the chain.
    press->setHoldEnabled(false);
    connect(press, &PressAndHold::tapped, this, &StageFlowView::addStageRequested);
    _chain->addWidget(add);
    const QList<KanbanStage> cancelled = stageflow::cancelledStages(_stages);
    for (const KanbanStage &stage : cancelled)
        _cancelled->addWidget(node(stage, false));
    _cancelled->addStretch(1);
    _cancelledSection->setVisible(!cancelled.isEmpty());
    // The chain scrolls sideways only: it is as tall as its tallest node.
    int tallest = 0;
    for (int i = 0; i < _chain->count(); ++i) {
        if (QWidget *item = _chain->itemAt(i)->widget()) {
            // Wrapped labels make the height depend on the width. A node has a fixed width, so
            // minimumWidth is the width it will really have, and sizeHint alone could give too
            // small a height. Heights of 140, 180 and 120 give 180.
            tallest = std::max(tallest,
                item->hasHeightForWidth() ? item->heightForWidth(item->minimumWidth())
                                          : item->sizeHint().height());
        }
    }
    _chainScroll->setFixedHeight(tallest);
    updateScrollState();
}

// Makes one clickable stage box without a parent; the caller must put it in a layout that takes
// it. With inChain false the hold is switched off, so cancelled stages can be selected but do not
// start reordering.
QWidget *StageFlowView::node(const KanbanStage &stage, bool inChain)
{
    auto *view = new FlowStageNode(stage, _stages, stage.id == _selectedStageId);
    // The window's width is read when the node is built, so the node keeps this width until the
    // next rebuild.
    view->setFixedWidth(designerlayout::stageNodeWidth(window()->width()));
    auto *press = new PressAndHold(view);
    press->setHoldEnabled(inChain);
    // The id is copied because the stage belongs to a list local to rebuild that is gone when the
    // tap comes. The selected id is read at the time of the tap.
    connect(press, &PressAndHold::tapped, this,
        [this, id = stage.id] { emit stageSelected(id == _selectedStageId ? QString() : id); });
    connect(press, &PressAndHold::held, this, [this] {
        HapticService::impact(HapticImpact::light);
        emit reorderRequested();
    });
    return view;
}

// Moves the chain by a distance in pixels, negative to the left. A press during a running
// animation starts from the position reached so far, not from the earlier target, so two quick
// presses of 200 can move less than 400.
void StageFlowView::scrollBy(int distance)
{
    const QScrollBar *bar = _chainScroll->horizontalScrollBar();
    _scrollAnimation->stop();
    _scrollAnimation->setStartValue(bar->value());
    // Kept inside the range, so the animation ends where the bar can really stand: from 150 with a
    // maximum of 260, a step of 200 ends at 260 and a step of -200 at 0.
    _scrollAnimation->setEndValue(std::clamp(bar->value() + distance, 0, bar->maximum()));
    _scrollAnimation->start();
}

// Shows a button just while there is something to scroll to on its side. A chain that fits has
// value 0 and maximum 0, so both hide; value 0 of 260 shows the right one alone. A button that
// appears narrows the scroll area, and the range signal brings control back here.
void StageFlowView::updateScrollState()
{
    const QScrollBar *bar = _chainScroll->horizontalScrollBar();
    _scrollLeft->setVisible(bar->value() > 0);
    _scrollRight->setVisible(bar->value() < bar->maximum());
}

void StageFlowView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateScrollState();
}

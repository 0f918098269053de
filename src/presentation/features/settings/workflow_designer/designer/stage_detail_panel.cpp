/*
 * Builds the panel for one workflow stage: a title row with colour, name and badges, four folding
 * sections in a scroll area, and a delete button at the foot. Name and colour are saved from here
 * through the stages notifier, while the sections receive the stage and handle their own content.
 * Closing and deleting are only signalled to the owner. Fresh data comes in through setStages,
 * which keeps a colour that is still being saved. The colour on show is held apart from the stored
 * stage, so a choice is visible before the save has finished.
 */
#include "presentation/features/settings/workflow_designer/designer/stage_detail_panel.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/theme/tv_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/invoice_defaults_workflow_designer.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "l10n/texts/workflow_designer_support_chat_texts.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/widgets/colors/color_swatch_tile.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/settings/workflow_designer/actions/stage_auto_actions_section.h"
#include "presentation/features/settings/workflow_designer/checklist/stage_checklist_section.h"
#include "presentation/features/settings/workflow_designer/designer/stage_properties_section.h"
#include "presentation/features/settings/workflow_designer/designer/stage_transitions_section.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/card.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/expansion_tile.h"
#include "ui/flow_layout.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// A stored colour text as the title row shows it: unreadable text gives the stage default.
QColor stageColorOfHex(const QString &hex)
{
    // A throwaway stage is used so that parsing and fallback stay with the model and the discs,
    // the title icon and stored stages agree on a colour.
    KanbanStage probe;
    probe.colorHex = hex;
    return QColor::fromRgba(probe.color());
}

// Builds one small label for the title row. Fill and border come from the same colour at 10 % and
// 30 % opacity, so a caller passes a single hue.
QWidget *headerBadge(const QString &text, const QColor &color)
{
    auto *badge = new QLabel(text);
    badge->setObjectName(u"stageHeaderBadge"_s);
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    badge->setTextFormat(Qt::PlainText);
    QFont font = ui::theme().font(ui::theme().text.labelSmall.withWeight(600));
    // Replaces the theme's label size but keeps the weight of 600 set above.
    font.setPointSizeF(10);
    badge->setFont(font);
    QColor fill = color;
    fill.setAlphaF(0.1);
    QColor edge = color;
    edge.setAlphaF(0.3);
    // HexArgb is needed here, as the default colour name leaves out the alpha and the badge would
    // be filled solid.
    badge->setStyleSheet(
        u"QLabel { background: %1; border: 1px solid %2; border-radius: 4px; padding: 1px 6px; }"_s
            .arg(fill.name(QColor::HexArgb), edge.name(QColor::HexArgb)));
    // The badge's own hue, darkened or lightened until it reads on the panel.
    keepAccentText(badge, color);
    return badge;
}

// Wraps a section's content in an outlined card with a folding tile. The tile's object name is the
// card's name plus "Tile", so stagePanelActions contains stagePanelActionsTile.
ui::Card *panelSection(const QString &objectName, const QString &icon, const QString &title,
    QWidget *content, bool expanded)
{
    const ui::Theme &theme = ui::theme();
    auto *card = new ui::Card(ui::Card::Variant::Outlined);
    card->setObjectName(objectName);
    // The card's own margins are dropped so that the tile header reaches the card's edges; the
    // content gets its margins from the tile below.
    card->contentLayout()->setContentsMargins({});
    auto *tile = new ui::ExpansionTile(title);
    tile->setObjectName(objectName + u"Tile"_s);
    tile->header()->setLeadingWidget(new IconView(icon, 20, theme.colors.primary));
    tile->contentLayout()->setContentsMargins(
        theme.spacing.lg, theme.spacing.sm, theme.spacing.lg, theme.spacing.lg);
    tile->contentLayout()->addWidget(content);
    tile->setExpanded(expanded);
    card->contentLayout()->addWidget(tile);
    return card;
}

// The fifteen stage colours as discs; a click closes the dialog with the disc's colour.
class StageColorDialog : public ui::Dialog {
public:
    StageColorDialog(const QString &selected, QWidget *parent)
        : ui::Dialog(texts::color(pageTexts(parent)), parent)
    {
        setObjectName(u"stageColorDialog"_s);
        auto *discs = new QWidget;
        auto *flow = new ui::FlowLayout(discs, ui::theme().spacing.md);
        for (const QString &hex : kanbanStageColorChoices()) {
            // The selected disc is found by comparing text, so the same colour written in another
            // letter case is not marked.
            auto *disc = new ColorSwatchTile(stageColorOfHex(hex), hex == selected, 40,
                ColorSwatchTile::Shape::circle, ui::theme().colors.primary);
            disc->setObjectName(u"stageColor_"_s + hex.mid(1));
            connect(disc, &QAbstractButton::clicked, this, [this, hex] {
                // Must be set before done, because the handler of accepted reads it through
                // chosen.
                _chosen = hex;
                done(QDialog::Accepted);
            });
            flow->addWidget(disc);
        }
        contentLayout()->addWidget(discs);
    }

    [[nodiscard]] QString chosen() const { return _chosen; }

private:
    // Stays empty unless a disc is clicked.
    QString _chosen;
};

} // namespace

StageDetailPanel::StageDetailPanel(state::Scope &scope, const KanbanStage &stage,
    const QList<KanbanStage> &stages, bool focusActions, const QString &focusActionType,
    QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _stage(stage)
    , _selectedColor(stage.colorHex)
    , _color(new ui::IconButton(stage.icon(), ui::IconButton::Variant::Tonal))
    , _name(new ui::TextField)
{
    setObjectName(u"stageDetailPanel"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    auto *frame = ui::column(this, 0);
    frame->setContentsMargins(
        theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg);

    _color->setObjectName(u"stageColorButton"_s);
    _color->setToolTip(texts::color(l10n));
    // The picker also starts from _selectedColor, not from the stage, so reopening it during a
    // save marks the new colour.
    connect(_color, &ui::IconButton::clicked, this, [this] { pickColor(); });
    _name->setObjectName(u"stageNameField"_s);
    _name->setHint(texts::name(l10n));
    _name->setCompact(true);
    _name->setText(stage.name);
    // Return and leaving the field both save. When one key press raises both signals, the second
    // call sends nothing while the first save is running.
    connect(_name, &ui::TextField::returnPressed, this, [this] { saveName(); });
    connect(_name, &ui::TextField::editingFinished, this, [this] { saveName(); });
    auto *close = new ui::IconButton(u"close"_s);
    close->setObjectName(u"stageDetailClose"_s);
    close->setToolTip(texts::close(l10n));
    // The panel does not hide itself; whoever shows it has to react to this signal.
    connect(close, &ui::IconButton::clicked, this, &StageDetailPanel::closeRequested);
    auto *title = new QWidget;
    _badges = ui::row(nullptr, theme.spacing.xs);
    auto *titleRow = ui::row(title, theme.spacing.sm, { _color, _name });
    titleRow->setContentsMargins(
        theme.spacing.lg, theme.spacing.md, theme.spacing.lg, theme.spacing.md);
    // Index 1 is the name field, which takes the spare width; the colour button, badges and close
    // button keep their own.
    titleRow->setStretch(1, 1);
    titleRow->addLayout(_badges);
    _badges->setAlignment(Qt::AlignVCenter);
    titleRow->addWidget(close);
    frame->addWidget(title);
    frame->addWidget(new ui::Divider);

    // These two sections are kept in members because setStages passes them new data later.
    _properties = new StagePropertiesSection(scope, stage, this);
    _transitions = new StageTransitionsSection(scope, stage, stages, this);
    auto *sections = new QWidget;
    // At most one section starts open: the actions when focusActions is set, otherwise the
    // properties. Transitions and checklist start folded either way.
    auto *list = ui::column(sections, theme.spacing.sm,
        { panelSection(u"stagePanelProperties"_s, u"tune"_s, texts::properties(l10n), _properties,
              !focusActions),
            panelSection(u"stagePanelTransitions"_s, u"arrow_forward"_s,
                texts::allowedTransitions(l10n), _transitions, false),
            panelSection(u"stagePanelActions"_s, u"flash_on"_s, texts::configureActions(l10n),
                new StageAutoActionsSection(scope, stage, focusActionType, this), focusActions),
            panelSection(u"stagePanelChecklist"_s, u"checklist"_s,
                texts::projectChecklistSettings(l10n),
                new StageChecklistSection(scope, stage, this), false) },
        QMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg));
    // Takes up the height left over when the sections are folded, so the cards stay at the top
    // instead of spreading out.
    list->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"stageDetailSections"_s);
    scroll->setWidget(sections);
    // Lets the sections follow the width of the panel, which matters because the horizontal scroll
    // bar is switched off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frame->addWidget(scroll, 1);
    frame->addWidget(new ui::Divider);

    auto *remove = new ui::Button(texts::deleteStage(l10n), ui::Button::Variant::Outlined);
    remove->setObjectName(u"stageDetailDelete"_s);
    remove->setIconName(u"delete_outline"_s);
    remove->setContentColor(theme.colors.error);
    // Deletion is left to the receiver of the signal; nothing is removed or asked here.
    connect(remove, &ui::Button::clicked, this, &StageDetailPanel::deleteRequested);
    auto *foot = new QWidget;
    ui::column(foot, 0, { remove },
        QMargins(theme.spacing.lg, theme.spacing.lg, theme.spacing.lg, theme.spacing.lg));
    frame->addWidget(foot);
    // Both helpers need the title row to exist, and setStages calls them again for each update.
    showBadges();
    showColor();
}

void StageDetailPanel::setStages(const KanbanStage &stage, const QList<KanbanStage> &stages)
{
    if (stage.id != _stage.id) {
        if (!_name->lineEdit()->hasFocus())
            _name->setText(stage.name);
        _selectedColor = stage.colorHex;
    } else if (!_isSaving) {
        // Skipped while a save runs, because a list that still carries the old colour would
        // otherwise flip the icon back before the answer arrives.
        _selectedColor = stage.colorHex;
    }
    // Has to be replaced before the badges and the icon are redrawn, since both helpers read it.
    _stage = stage;
    _properties->setStage(stage);
    _transitions->setStages(stage, stages);
    showBadges();
    showColor();
}

// Rebuilds the badges from the current stage. The conditions are independent, so a stage can carry
// several at once or none.
void StageDetailPanel::showBadges()
{
    // Without clearing first, each update would add another set of badges beside the old ones.
    deleteLayoutItems(_badges);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(this);
    if (_stage.isDefault)
        _badges->addWidget(headerBadge(texts::fontSizeDefault(l10n), argb(fixedcolors::kAmber500)));
    if (_stage.isFinal)
        _badges->addWidget(headerBadge(u"Final"_s, argb(fixedcolors::kGreen500)));
    if (_stage.isCancelled)
        _badges->addWidget(headerBadge(texts::cancelled(l10n), theme.colors.error));
    // The limit is optional, and zero counts as no limit here: an unset value or 0 gives no badge,
    // 5 gives "WIP: 5".
    if (_stage.wipLimit && *_stage.wipLimit > 0)
        _badges->addWidget(
            headerBadge(u"WIP: "_s + QString::number(*_stage.wipLimit), theme.colors.secondary));
    if (!_stage.isVisibleOnBoard)
        _badges->addWidget(
            headerBadge(texts::hiddenFromBoard(l10n), theme.colors.onSurfaceVariant));
}

void StageDetailPanel::showColor()
{
    // The colour comes from the pending choice and the icon from the stored stage, so a new colour
    // can show while the stage still holds the old one.
    const QColor color = stageColorOfHex(_selectedColor);
    _color->setIconName(_stage.icon());
    _color->setContentColor(color);
}

void StageDetailPanel::saveName()
{
    // Spaces at the ends are not part of the name, so adding only those to the stored name leads
    // to no save.
    const QString name = _name->text().trimmed();
    if (name.isEmpty()) {
        // A stage cannot be left without a name from this field; the last known one is put back
        // and nothing is sent.
        _name->setText(_stage.name);
        return;
    }
    // Leaving the field unchanged needs no request. The comparison uses the stored stage, which is
    // not updated here but by setStages.
    if (name == _stage.name || _isSaving)
        return;
    _isSaving = true;
    const auto notifier = _scope.notifier(kanbanStagesProvider);
    QPointer<StageDetailPanel> self(this);
    // Shared by success and failure, and checks the pointer because the panel may be gone by the
    // time the answer comes. After a failure the typed text stays in the field and still differs
    // from the stored name, so finishing the edit again retries.
    const auto settle = [self] {
        if (self)
            self->_isSaving = false;
    };
    // The id and name are copied when the save starts, so a later setStages cannot redirect it to
    // another stage.
    runAction(this,
        [notifier, id = _stage.id, name] {
            return notifier->updateStage(id, KanbanStageChanges { .name = name });
        },
        { .done = settle, .failed = [settle](std::exception_ptr) { settle(); } });
}

// Opens the picker and returns at once; the rest happens when the dialog is accepted. The new
// colour is shown before it is saved and taken back if the save fails.
void StageDetailPanel::pickColor()
{
    auto *dialog = new StageColorDialog(_selectedColor, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const QString chosen = dialog->chosen();
        // Picking the colour already on show closes the dialog without a save.
        if (chosen.isEmpty() || chosen == _selectedColor)
            return;
        // Kept for the way back: going from blue to red shows red immediately, and a failed save
        // restores blue from here.
        const QString previous = _selectedColor;
        _selectedColor = chosen;
        showColor();
        // Set for the colour too, so that setStages leaves the choice alone and saveName starts no
        // second update meanwhile.
        _isSaving = true;
        const auto notifier = _scope.notifier(kanbanStagesProvider);
        QPointer<StageDetailPanel> self(this);
        runAction(this,
            [notifier, id = _stage.id, chosen] {
                return notifier->updateStage(id, KanbanStageChanges { .colorHex = chosen });
            },
            { .done =
                    [self] {
                        if (self)
                            self->_isSaving = false;
                    },
                .failed =
                    [self, previous](std::exception_ptr) {
                        if (!self)
                            return;
                        self->_isSaving = false;
                        self->_selectedColor = previous;
                        // Putting the old value back does not repaint the button by itself.
                        self->showColor();
                    } });
    });
    dialog->open();
}

// Draws the rounded panel behind the child widgets; the area outside the box is left unpainted.
void StageDetailPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ui::Theme &theme = ui::theme();
    painter.setPen(QPen(TvColors::of(theme)[u"line"], 1));
    painter.setBrush(theme.colors.surface);
    // The box is inset by the same spacing as the frame's margins, so the border encloses the
    // content. The extra half pixel centres the 1 pixel line on whole pixels and keeps it sharp:
    // with a spacing of 16 and a width of 420, it runs from 16.5 to 403.5.
    const QRectF box = QRectF(rect()).adjusted(theme.spacing.lg + 0.5, theme.spacing.lg + 0.5,
        -theme.spacing.lg - 0.5, -theme.spacing.lg - 0.5);
    painter.drawRoundedRect(box, theme.spacing.lg, theme.spacing.lg);
}

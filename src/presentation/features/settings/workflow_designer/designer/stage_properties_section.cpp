/*
 * Edits a stage's icon, flags, role and WIP limit, and sends them together when the save button is
 * pressed. Each control writes its value into _edit and marks the button as changed, while _stage
 * keeps the record last received. load moves the other way, from _stage through _edit into the
 * controls, and must not set off their change handlers. save reads _edit, not the controls, so a
 * new control has to be wired in both directions.
 */
#include "presentation/features/settings/workflow_designer/designer/stage_properties_section.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/permissions_roles_stages.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/features/settings/workflow_designer/designer/saving_button.h"

#include "state/container.h"
#include "ui/box_layouts.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/flow_layout.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

// One entry of the role list. The label is a function, so its text is looked up with the
// localizations at hand when the dropdown is filled.
struct StageRoleChoice {
    QString value; // empty: none
    QString (*label)(const AppLocalizations &);
};

// The position here is also the dropdown index that load selects, so items must be added in this
// order. The entry without a value has to stay first, as load falls back to index 0.
const StageRoleChoice kStageRoleChoices[] = {
    { {}, texts::none },
    { u"quote"_s, texts::quote },
    { u"order"_s, texts::order },
    { u"template"_s, texts::activityTypeTemplate },
    { u"measurement"_s, texts::measurement },
    { u"fabrication"_s, texts::fabrication },
    { u"installation"_s, texts::installation },
    { u"invoicing"_s, texts::invoicing },
};

// Icons fill the grid row by row: index 10 lands in row 1, column 2.
constexpr int kPropertiesIconColumns = 8;
// The width under which the role and the WIP limit cut their labels side by side.
constexpr int kRoleAndWipSideBySideWidth = 480;

} // namespace

// Creates and connects all controls first and calls load last, because load writes to each of them
// and to the save button.
StagePropertiesSection::StagePropertiesSection(
    state::Scope &scope, const KanbanStage &stage, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _stage(stage)
{
    setObjectName(u"stagePropertiesSection"_s);
    const ui::Theme &theme = ui::theme();
    const AppLocalizations l10n = pageTexts(parent);
    auto *column = ui::column(this, theme.spacing.sm);

    auto *iconGrid = new QWidget;
    _icons = new QGridLayout(iconGrid);
    _icons->setSpacing(theme.spacing.xxs);
    _icons->setContentsMargins(
        theme.spacing.xs, theme.spacing.xs, theme.spacing.md, theme.spacing.xs);
    auto *iconScroll = new QScrollArea;
    iconScroll->setObjectName(u"stagePropertiesIcons"_s);
    iconScroll->setWidget(iconGrid);
    iconScroll->setWidgetResizable(true);
    iconScroll->setFixedHeight(120);
    iconScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    iconScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(iconScroll);

    auto *options = new QLabel(texts::stageOptions(l10n));
    options->setFont(theme.font(theme.text.labelLarge));
    column->addWidget(options);
    _default = new ui::Chip(texts::fontSizeDefault(l10n), ui::Chip::Kind::Filter);
    _default->setObjectName(u"stagePropertiesDefault"_s);
    _final = new ui::Chip(texts::final_(l10n), ui::Chip::Kind::Filter);
    _final->setObjectName(u"stagePropertiesFinal"_s);
    _cancelled = new ui::Chip(texts::cancelled(l10n), ui::Chip::Kind::Filter);
    _cancelled->setObjectName(u"stagePropertiesCancelled"_s);
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, theme.spacing.sm);
    for (ui::Chip *chip : { _default, _final, _cancelled }) {
        chip->setCheckable(true);
        flow->addWidget(chip);
    }
    column->addWidget(chips);
    // The chips and the switch report clicked, which comes from the user and not from setChecked,
    // so load can set them without marking a change.
    connect(_default, &ui::Chip::clicked, this, [this](bool on) {
        _edit.isDefault = on;
        markChanged();
    });
    connect(_final, &ui::Chip::clicked, this, [this](bool on) {
        _edit.setFinal(on);
        // setFinal may have cleared the cancelled flag, so the other chip is brought in line with
        // _edit. The handler below does the same the other way round.
        _cancelled->setChecked(_edit.isCancelled);
        markChanged();
    });
    connect(_cancelled, &ui::Chip::clicked, this, [this](bool on) {
        _edit.setCancelled(on);
        _final->setChecked(_edit.isFinal);
        markChanged();
    });

    _visible = new ui::Switch;
    _visible->setObjectName(u"stagePropertiesVisible"_s);
    auto *visibleTitle = new QLabel(texts::visibleOnBoard(l10n));
    visibleTitle->setFont(theme.font(theme.text.bodyMedium));
    auto *visibleHint = new QLabel(texts::visibleOnBoardDescription(l10n));
    visibleHint->setWordWrap(true);
    visibleHint->setFont(theme.font(theme.text.bodySmall));
    auto *visibleTexts = ui::column(nullptr, 0, { visibleTitle, visibleHint });
    auto *visibleRow = new QHBoxLayout;
    visibleRow->addLayout(visibleTexts, 1);
    visibleRow->addWidget(_visible, 0, Qt::AlignVCenter);
    column->addLayout(visibleRow);
    connect(_visible, &ui::Switch::clicked, this, [this](bool on) {
        _edit.isVisibleOnBoard = on;
        markChanged();
    });

    _role = new ui::Dropdown(texts::stageRole(l10n));
    _role->setObjectName(u"stagePropertiesRole"_s);
    _role->setHelperText(texts::stageRoleHelper(l10n));
    _role->setHelperMaxLines(2);
    // The items go in before currentIndexChanged is connected, so filling the list does not count
    // as an edit.
    for (const StageRoleChoice &choice : kStageRoleChoices)
        _role->addItem(choice.label(l10n), choice.value);
    _wip = new ui::TextField(texts::wipLimit(l10n));
    _wip->setObjectName(u"stagePropertiesWip"_s);
    _wip->setHelperText(texts::wipLimitsDescription(l10n));
    _wip->setHelperMaxLines(2);
    _wip->setPrefixIcon(u"speed"_s);
    _wip->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    // The input hint merely suggests a keyboard; the validator is what keeps other characters out
    // of typed input. It also accepts an empty field, which means no limit.
    _wip->lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), _wip));
    _roleAndWip = ui::row(nullptr, theme.spacing.sm, { _role, _wip });
    // Top alignment keeps the two fields level when their helper texts differ in height.
    _roleAndWip->setAlignment(_role, Qt::AlignTop);
    _roleAndWip->setAlignment(_wip, Qt::AlignTop);
    _roleAndWip->setStretch(0, 1);
    _roleAndWip->setStretch(1, 1);
    column->addLayout(_roleAndWip);
    connect(_role, &ui::Dropdown::currentIndexChanged, this, [this](int) {
        const QString value = _role->currentValue().toString();
        // The empty value of the first entry becomes a missing role, which changes then turns into
        // a request to clear it.
        _edit.stageRole = value.isEmpty() ? std::nullopt : std::optional<QString>(value);
        markChanged();
    });
    connect(_wip, &ui::TextField::textChanged, this, [this](const QString &text) {
        _edit.wipText = text;
        markChanged();
    });

    _save = new SavingButton(texts::save(l10n));
    _save->setObjectName(u"stagePropertiesSave"_s);
    column->addWidget(_save);
    connect(_save, &ui::Button::clicked, this, [this] { save(); });
    load();
}

// A newer record of the same stage keeps what the user has changed but not saved; just the icons
// are repainted, as the chosen one is drawn in the stage's colour. A different id discards the
// edits and loads afresh.
void StagePropertiesSection::setStage(const KanbanStage &stage)
{
    const bool another = stage.id != _stage.id;
    _stage = stage;
    if (another)
        load();
    else
        paintIcons();
}

void StagePropertiesSection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The same two fields switch between a row and a stack: 480 pixels puts them side by side, 479
    // puts the limit under the role.
    _roleAndWip->setDirection(event->size().width() >= kRoleAndWipSideBySideWidth
            ? QBoxLayout::LeftToRight
            : QBoxLayout::TopToBottom);
}

// Resets _edit and the controls to _stage, dropping unsaved edits, and leaves the button in its
// saved state.
void StagePropertiesSection::load()
{
    _edit = StagePropertiesEdit::of(_stage);
    // Setting the index or the text emits the signals whose handlers write to _edit and mark a
    // change. The blockers hold until the function returns.
    const QSignalBlocker blockRole(_role);
    const QSignalBlocker blockWip(_wip);
    _default->setChecked(_edit.isDefault);
    _final->setChecked(_edit.isFinal);
    _cancelled->setChecked(_edit.isCancelled);
    _visible->setChecked(_edit.isVisibleOnBoard);
    // A role not in the list shows as the first entry, but _edit still holds it. Since the
    // dropdown's signal is blocked, saving sends that role back unchanged unless the user picks
    // another.
    int roleIndex = 0;
    for (int i = 0; i < int(std::size(kStageRoleChoices)); ++i) {
        if (_edit.stageRole && kStageRoleChoices[i].value == *_edit.stageRole)
            roleIndex = i;
    }
    _role->setCurrentIndex(roleIndex);
    _wip->setText(_edit.wipText);
    _save->markSaved();
    paintIcons();
}

// Replaces all icon cells, since the choice is shown by the variant and colour a cell gets when it
// is made. It runs on load, on a newer record and after each click on an icon.
void StagePropertiesSection::paintIcons()
{
    while (QLayoutItem *item = _icons->takeAt(0)) {
        // The cell may be the one whose click is being handled.
        if (QWidget *old = item->widget()) {
            // Deletion waits for the event loop, so the old cell is hidden now to keep it from
            // showing among the new ones.
            old->hide();
            old->deleteLater();
        }
        // takeAt hands the layout item to the caller, and deleting it does not delete the widget
        // it held.
        delete item;
    }
    const ui::Theme &theme = ui::theme();
    const QColor stageColor = QColor::fromRgba(_stage.color());
    const QStringList names = kanbanStageIconNames();
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        const bool chosen = name == _edit.iconName;
        auto *cell = new ui::IconButton(
            name, chosen ? ui::IconButton::Variant::Tonal : ui::IconButton::Variant::Standard);
        cell->setObjectName(u"stageIcon_"_s + name);
        cell->setFixedSize(
            theme.spacing.xl + theme.spacing.xs, theme.spacing.xl + theme.spacing.xs);
        cell->setContentColor(chosen ? stageColor : theme.colors.onSurfaceVariant);
        cell->setToolTip(name);
        // The name is captured by value, as the list it comes from ends with this function. The
        // repaint comes after _edit is updated, or the old icon would still appear chosen.
        connect(cell, &ui::IconButton::clicked, this, [this, name] {
            _edit.iconName = name;
            markChanged();
            paintIcons();
        });
        _icons->addWidget(cell, i / kPropertiesIconColumns, i % kPropertiesIconColumns);
    }
}

void StagePropertiesSection::markChanged()
{
    _save->markChanged();
}

// Copies the id and the changes before handing over the work, so the update does not depend on
// this section or on edits made while it runs. Each save sends all the properties, not just those
// that differ.
void StagePropertiesSection::save()
{
    const auto notifier = _scope.notifier(kanbanStagesProvider);
    const QString id = _stage.id;
    const KanbanStageChanges changes = _edit.changes();
    _save->save([notifier, id, changes] { return notifier->updateStage(id, changes); },
        texts::stageUpdated(pageTexts(this)));
}

/*
 * Draws one rule as a card from a snapshot of its state: words, source and target chips, the
 * trigger choice for scheduling events, the target's running actions and the switch. The
 * constructor assembles the parts through the private builders, which read the stored view to
 * decide what is enabled and how it is coloured. Clicks change neither the rule nor the view; they
 * leave as signals, and the owner decides what follows. A changed rule therefore needs a new card,
 * as nothing here redraws an existing one.
 */
#include "transition_rule_card.h"

#include "core/theme/fixed_colors.h"
#include "data/labels/project_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/workflow_checklists_transitions_diagnostics.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/plain_text_label.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/flow_layout.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

// Returns a pointer into `stages`, valid only while that list stays unchanged. The first stage
// with the slug wins; null means that no stage has it, for instance after a stage was removed
// while a rule still names it.
const KanbanStage *stageWithSlug(const QList<KanbanStage> &stages, const QString &slug)
{
    for (const KanbanStage &stage : stages) {
        if (stage.slug == slug)
            return &stage;
    }
    return nullptr;
}

// The target's automatic actions that run: those not switched off.
QList<QString> runningActionTypes(const KanbanStage &stage)
{
    // Keeps the order of the stage's actions and any repeats, so two actions of one type give two
    // chips. A stage without an action list gives an empty result.
    QList<QString> types;
    for (const OpaqueJson &action : stage.autoActions.value_or(QList<OpaqueJson>())) {
        const auto &json = action.json();
        if (!json.is_object())
            continue;
        // Only an explicit boolean false switches an action off. An entry with "enabled": false is
        // dropped, while one without the member, or with a value that is not a boolean, still
        // counts as running.
        const auto enabled = json.find("enabled");
        if (enabled != json.end() && enabled->is_boolean() && !enabled->get<bool>())
            continue;
        const auto type = json.find("type");
        // An action without a text type is kept as an empty string, so the stage still counts as
        // having actions. Its click then asks for the stage with no action type to bring forward.
        types.append(type != json.end() && type->is_string()
                ? QString::fromStdString(type->get<std::string>())
                : QString());
    }
    return types;
}

} // namespace

// The rule and view are copied, but the stages and the localizations are held by reference, so the
// caller must keep both alive as long as the card.
TransitionRuleCard::TransitionRuleCard(const TransitionRuleDef &rule,
    const TransitionRuleView &view, const QList<KanbanStage> &stages, const AppLocalizations &l10n,
    QWidget *parent)
    : ui::Card(ui::Card::Variant::Outlined, parent)
    , _rule(rule)
    , _view(view)
    , _stages(stages)
    , _l10n(l10n)
{
    setObjectName(u"transitionRule_"_s + rule.event);
    // The grid gives every card of a row the same width, whatever its words.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const ui::Theme &theme = ui::theme();
    const QColor orange = QColor::fromRgba(fixedcolors::kOrange500);
    auto *row = new QHBoxLayout;
    row->setSpacing(theme.spacing.md);
    const QColor iconColour = view.on ? readableAccent(orange) : theme.colors.outline;
    row->addWidget(new IconView(rule.icon, theme.spacing.lg, iconColour), 0, Qt::AlignTop);

    auto *body = new QVBoxLayout;
    body->setSpacing(theme.spacing.xs);
    QLabel *label = plainTextLabel(this, "ruleLabel", theme.text.titleSmall);
    label->setText(rule.label);
    if (!view.on)
        keepMutedText(label);
    body->addWidget(label);
    QLabel *description = plainTextLabel(this, "ruleDescription", theme.text.bodySmall);
    description->setText(rule.description);
    keepMutedText(description);
    body->addWidget(description);

    auto *line = new QWidget;
    auto *flow = new ui::FlowLayout(line, theme.spacing.xs);
    flow->setContentsMargins({});
    QLabel *ifStage = styledLabel(texts::transitionIfStageIs(l10n), theme.text.labelSmall);
    ifStage->setTextFormat(Qt::PlainText);
    flow->addWidget(ifStage);
    flow->addWidget(stageChip(view.from, true));
    QLabel *goTo = styledLabel(texts::transitionGoTo(l10n), theme.text.labelSmall);
    goTo->setTextFormat(Qt::PlainText);
    flow->addWidget(goTo);
    flow->addWidget(stageChip(view.to, false));
    body->addWidget(line);
    // The suffix decides this, so the events made for a company's own activity types get the
    // selector as well: "survey_scheduled" does, "survey_completed" does not.
    if (rule.event.endsWith(u"_scheduled"))
        body->addWidget(triggerSelector());
    // "next_scheduled" names no fixed stage, so there are no actions to list for it. An empty
    // target or a slug that matches no stage skips the section in the same way.
    if (const KanbanStage *target
        = view.to == u"next_scheduled" ? nullptr : stageWithSlug(stages, view.to))
        body->addWidget(targetActions(*target));
    body->addStretch(1);
    row->addLayout(body, 1);

    auto *toggle = new ui::Switch;
    toggle->setObjectName(u"ruleSwitch"_s);
    toggle->setChecked(view.on);
    toggle->setFixedSize(toggle->sizeHint());
    // Connected after setChecked, so setting the initial state does not reach the owner as a
    // user's switch.
    connect(toggle, &ui::Switch::toggled, this, &TransitionRuleCard::switched);
    row->addWidget(toggle, 0, Qt::AlignTop);
    contentLayout()->addLayout(row);
}

// Serves the "no automatic actions" line, a plain widget without a clicked signal of its own.
// targetActions installs the filter only for a rule that is on and fills `_noActionsStage` at the
// same time, so the id is set before a click can arrive. The event still goes on to the base
// class.
bool TransitionRuleCard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched->objectName() == u"ruleNoActions")
        emit actionsAsked(_noActionsStage, QString());
    return ui::Card::eventFilter(watched, event);
}

// Picks the words, icon and colour for one end of the rule. The raw value is the starting text, so
// a slug that matches no stage is shown as it stands, without an icon. "next_scheduled" has its
// special meaning for a target only, and an empty value reads as "any stage" for a source only.
QWidget *TransitionRuleCard::stageChip(const QString &value, bool isSource)
{
    const ui::Theme &theme = ui::theme();
    QString icon;
    QString text = value;
    QColor colour = theme.colors.onSurfaceVariant;
    if (!isSource && value == u"next_scheduled") {
        icon = u"skip_next"_s;
        text = texts::nextScheduledStage(_l10n);
        colour = theme.colors.primary;
    } else if (const KanbanStage *stage = stageWithSlug(_stages, value)) {
        icon = stage->icon();
        text = getLocalizedName(*stage, _l10n);
        colour = readableAccent(QColor::fromRgba(stage->color()));
    } else if (isSource && value.isEmpty()) {
        icon = u"all_inclusive"_s;
        text = texts::anyStage(_l10n);
        colour = theme.colors.primary;
    }
    auto *chip = new ui::Chip(text);
    chip->setObjectName(isSource ? u"ruleSource"_s : u"ruleTarget"_s);
    chip->setIconName(icon);
    chip->setIconColor(_view.on ? colour : theme.colors.outline);
    // A disabled chip takes no clicks, which is what keeps the stages of a switched-off rule from
    // being changed.
    chip->setEnabled(_view.on);
    connect(chip, &ui::Chip::clicked, this,
        isSource ? &TransitionRuleCard::sourceAsked : &TransitionRuleCard::targetAsked);
    return chip;
}

QWidget *TransitionRuleCard::triggerSelector()
{
    const ui::Theme &theme = ui::theme();
    auto *selector = new QWidget;
    auto *flow = new ui::FlowLayout(selector, theme.spacing.xs);
    flow->setContentsMargins({});
    QLabel *advance = styledLabel(texts::advanceTriggerLabel(_l10n), theme.text.labelMedium);
    advance->setTextFormat(Qt::PlainText);
    if (_view.on)
        keepAccentText(advance, QColor::fromRgba(fixedcolors::kOrange500));
    else
        keepMutedText(advance);
    flow->addWidget(advance);
    // False comes first, so the chip for "when scheduled" stands before the one for "when
    // confirmed".
    for (const bool confirmed : { false, true }) {
        auto *chip = new ui::Chip(
            confirmed ? texts::triggerWhenConfirmed(_l10n) : texts::triggerWhenScheduled(_l10n),
            ui::Chip::Kind::Choice);
        chip->setObjectName(confirmed ? u"triggerWhenConfirmed"_s : u"triggerWhenScheduled"_s);
        chip->setIconName(confirmed ? u"verified"_s : u"event_available"_s);
        const bool chosen = confirmed == _view.confirmation;
        chip->setCheckable(true);
        chip->setChecked(chosen);
        // The chosen chip is disabled, so it can't be clicked off and one option stays in force.
        // With `confirmation` false, the scheduled chip is checked and disabled, and a click on
        // the other emits confirmationChosen(true).
        chip->setEnabled(_view.on && !chosen);
        connect(chip, &ui::Chip::clicked, this,
            [this, confirmed] { emit confirmationChosen(confirmed); });
        flow->addWidget(chip);
    }
    return selector;
}

// Returns one of two layouts: a single hint line when nothing runs on the target, or a heading
// with a chip for each running action. Actions that are switched off count as absent, so a stage
// with nothing else gets the hint.
QWidget *TransitionRuleCard::targetActions(const KanbanStage &target)
{
    const ui::Theme &theme = ui::theme();
    const QList<QString> types = runningActionTypes(target);
    auto *box = new QWidget;
    box->setObjectName(u"ruleTargetActions"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins({});
    column->setSpacing(theme.spacing.xs);
    if (types.isEmpty()) {
        // A line of words that wraps in a narrow card; while the rule is on, a click opens the
        // stage to give it actions.
        auto *none = new QWidget;
        none->setObjectName(u"ruleNoActions"_s);
        auto *line = new QHBoxLayout(none);
        line->setContentsMargins({});
        line->setSpacing(theme.spacing.xs);
        line->addWidget(new IconView(u"info_outline"_s, theme.spacing.md + theme.spacing.xxs,
                            theme.colors.onSurfaceVariant),
            0, Qt::AlignTop);
        QLabel *words = plainTextLabel(none, "ruleNoActionsText", theme.text.bodySmall);
        words->setText(texts::noAutoActionsOnStage(_l10n));
        QFont italic = words->font();
        italic.setItalic(true);
        words->setFont(italic);
        keepMutedText(words);
        line->addWidget(words, 1);
        if (_view.on) {
            none->setCursor(Qt::PointingHandCursor);
            none->installEventFilter(this);
            // This is the stage's id, while the rule's own ends are slugs; the chips below emit
            // the id as well, so both paths give actionsAsked the same kind of value.
            _noActionsStage = target.id;
        }
        column->addWidget(none);
        return box;
    }
    QLabel *following = styledLabel(texts::andFollowingWillHappen(_l10n), theme.text.labelSmall);
    following->setTextFormat(Qt::PlainText);
    keepMutedText(following);
    column->addWidget(following);
    auto *chips = new QWidget;
    auto *flow = new ui::FlowLayout(chips, theme.spacing.xs);
    flow->setContentsMargins({});
    for (const QString &type : types) {
        auto *chip = new ui::Chip(autoActionTypeLabel(type, _l10n));
        chip->setObjectName(u"ruleAction_"_s + type);
        chip->setIconName(autoActionTypeIcon(type));
        chip->setEnabled(_view.on);
        connect(chip, &ui::Chip::clicked, this,
            [this, id = target.id, type] { emit actionsAsked(id, type); });
        flow->addWidget(chip);
    }
    column->addWidget(chips);
    return box;
}

#pragma once

#include "data/models/projects/kanban_stage.h"
#include "transition_rule_catalogue.h"

#include "ui/card.h"

#include <QList>

class AppLocalizations;

/// What a rule's card shows of the rule as edited.
struct TransitionRuleView {
    bool on = false;
    // Empty: any stage.
    QString from;
    // Empty: none; "next_scheduled": the stage of the next scheduled activity.
    QString to;
    bool confirmation = false;
};

/// One rule: its switch, its source and target stages, when a scheduling moves, and what the
/// target stage then does. Only a rule that is on takes clicks on its stages and actions.
class TransitionRuleCard : public ui::Card {
    Q_OBJECT
public:
    TransitionRuleCard(const TransitionRuleDef &rule, const TransitionRuleView &view,
        const QList<KanbanStage> &stages, const AppLocalizations &l10n, QWidget *parent = nullptr);

signals:
    void switched(bool on);
    void sourceAsked();
    void targetAsked();
    void confirmationChosen(bool confirmation);
    /// Open `stageId` at its automatic actions, bringing `actionType` forward (empty for none).
    void actionsAsked(const QString &stageId, const QString &actionType);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *stageChip(const QString &value, bool isSource);
    QWidget *triggerSelector();
    QWidget *targetActions(const KanbanStage &target);

    TransitionRuleDef _rule;
    TransitionRuleView _view;
    const QList<KanbanStage> &_stages;
    const AppLocalizations &_l10n;
    // The target stage a click on "no automatic actions" opens.
    QString _noActionsStage;
};

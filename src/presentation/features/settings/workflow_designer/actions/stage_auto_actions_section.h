#pragma once

#include "action_edit_host.h"
#include "auto_action_list.h"

#include "data/models/projects/auto_action_type.h"
#include "data/models/projects/kanban_stage.h"

#include "state/subscription.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class ActionTypeCard;
class HolderArea;
class QVBoxLayout;

namespace ui {
class Button;
}

/// The automatic actions a stage runs when a project enters it: switched on and off from the
/// backend's catalogue of action types, each with its editor, saved as one list.
class StageAutoActionsSection : public QWidget, private ActionEditHost {
    Q_OBJECT
public:
    /// `focusActionType` names the action to bring forward; empty for none.
    StageAutoActionsSection(state::Scope &scope, const KanbanStage &stage,
        const QString &focusActionType, QWidget *parent = nullptr);

    /// The working copy as it would be sent.
    [[nodiscard]] const QList<nlohmann::ordered_json> &workingActions() const
    {
        return _list.actions();
    }
    [[nodiscard]] bool hasChanges() const { return _hasChanges; }

private:
    void render();
    QWidget *buildContent(const QList<AutoActionType> &types);
    void toggle(const QString &type, bool on);
    void refreshCard(const QString &type);
    void markChanged();
    void showSaveState();
    void save();
    void revealFocus();

    // What the editors reach.
    [[nodiscard]] state::Scope &scope() const override { return _scope; }
    [[nodiscard]] AppLocalizations l10n() const override;
    [[nodiscard]] QWidget *anchor() const override;
    [[nodiscard]] Json actionOf(const QString &type) const override;
    void setField(
        const QString &type, const std::string &key, const Json &value, bool relayout) override;
    void setActivityField(const QString &type, int index, const std::string &key, const Json &value,
        bool relayout) override;
    void addActivity(const QString &type) override;
    void removeActivity(const QString &type, int index) override;
    [[nodiscard]] QString automaticTitle(const QString &activityType) const override;
    [[nodiscard]] bool isAutomaticTitle(const QString &title) const override;
    [[nodiscard]] QList<CompanyActivityType> companyActivityTypes() const override;
    void showPreview(const QString &type) override;

    state::Scope &_scope;
    KanbanStage _stage;
    QString _focusType;
    AutoActionList _list;
    bool _hasChanges = false;
    bool _isSaving = false;
    // Counts the edits, so that a save knows whether the user went on editing while it ran.
    quint64 _revision = 0;
    HolderArea *_area;
    QMap<QString, QPointer<ActionTypeCard>> _cards;
    QPointer<ui::Button> _save;
    state::Subscription _catalogue;
    state::Subscription _activityTypes;
    state::Subscription _activityLooks;
};

#pragma once

#include "l10n/app_localizations.h"

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

class AppDropdownField;
class HolderArea;
struct KanbanStage;
struct ScheduledActivity;
namespace state {
class Container;
}

// The completion's offer to move the activity's project to another kanban stage: the stages as
// they load, the project's current one first and shown as chosen.
class CompletionStageStep : public QWidget {
    Q_OBJECT
public:
    CompletionStageStep(state::Container &scope, const ScheduledActivity &activity,
        const AppLocalizations &l10n, QWidget *parent = nullptr);

    // The stage to send: none when the user kept the current one.
    [[nodiscard]] std::optional<QString> stageToSend() const;

private:
    void render();
    [[nodiscard]] QWidget *stageChoice(const QList<KanbanStage> &stages);

    state::Container &_scope;
    AppLocalizations _l10n;
    std::optional<QString> _current;
    std::optional<QString> _picked;
    HolderArea *_area = nullptr;
    state::Subscription _stages;
};

#pragma once

#include "data/models/projects/project_checklist.h"

#include "state/state.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The project's checklist; none when the backend says the project has none. Any other failure
/// is the state's error, so a view never offers to create a checklist it merely could not read.
QCoro::Task<std::optional<ProjectChecklist>> loadProjectChecklist(
    state::Ref &ref, QString projectId);

inline const auto projectChecklistProvider
    = state::futureProviderFamily<QString>(loadProjectChecklist, state::Lifetime::KeepAlive);

/// One item the default template adds: its name and category key.
struct ChecklistTemplateItem {
    QString name;
    QString category;
};

/// A custom item as the add dialog asks for it: a name, and optionally a deadline and who answers
/// for it.
struct NewChecklistItem {
    QString name;
    std::optional<QDateTime> deadline;
    std::optional<QString> assignedToId;
    std::optional<QString> assignedToName;
    std::optional<QString> assignedToAvatar;
};

/// The changes to a checklist. Each sends one request; the change notice then reloads the
/// project's checklist. A refused change throws its AppException; the toggles and ignores also
/// say how they went through the auto-save feedback.
namespace checklistops {

QCoro::Task<> initializeChecklist(state::Scope &scope, QString projectId);
/// Answers how many items the template added.
QCoro::Task<int> applyDefaultChecklist(
    state::Scope &scope, QString projectId, QList<ChecklistTemplateItem> items);
QCoro::Task<> toggleChecklistItem(state::Scope &scope, QString projectId, QString key);
QCoro::Task<> ignoreFixedItem(state::Scope &scope, QString projectId, QString key);
QCoro::Task<> addCustomItemWithCategory(
    state::Scope &scope, QString projectId, QString name, std::optional<QString> category);
QCoro::Task<> addCustomItem(state::Scope &scope, QString projectId, NewChecklistItem item);
/// Chooses one of an item's options; none clears the choice.
QCoro::Task<> setCustomItemOption(
    state::Scope &scope, QString projectId, QString itemId, std::optional<QString> option);
QCoro::Task<> toggleCustomItem(state::Scope &scope, QString projectId, QString itemId);
QCoro::Task<> ignoreCustomItem(state::Scope &scope, QString projectId, QString itemId);
QCoro::Task<> removeCustomItem(state::Scope &scope, QString projectId, QString itemId);

} // namespace checklistops

/// The share of counted items that are done, rounded half away from zero: the fixed items when
/// `showDefaultItems` is set (minus the ignored ones; the tear-out only when required), and every
/// custom item that is not ignored.
int checklistCompletionPercentage(const ProjectChecklist &checklist, bool showDefaultItems);

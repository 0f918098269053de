/*
 * Declares the stage panel's checklist section, a widget built for a single stage that holds a
 * local design and tracks edits by number. The design is optional, so the section can exist before
 * it has one. Two counters, one for edits made and one for edits saved, decide whether anything is
 * still unsaved.
 */
#pragma once

#include "data/models/projects/kanban_stage.h"
#include "presentation/features/settings/workflow_designer/checklist/checklist_design.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class HolderArea;

namespace ui {
class Button;
} // namespace ui

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The checklist categories, items and answer options a stage gives its projects.
class StageChecklistSection : public QWidget {
    Q_OBJECT
public:
    StageChecklistSection(state::Scope &scope, const KanbanStage &stage, QWidget *parent = nullptr);

    // Compares counts, not contents. Both start at 0, so a fresh section has nothing unsaved,
    // while 3 against 2 gives true.
    [[nodiscard]] bool hasUnsavedChanges() const { return _edits != _savedEdits; }

private:
    void render();
    QWidget *buildContent();
    QWidget *buildCategory(const QString &key);
    QWidget *buildItem(const QString &key, int index, const QString &item);
    void edited();
    void addCategory();
    void removeCategory(const QString &key);
    void addItem(const QString &key);
    void removeItem(const QString &key, int index);
    void editOptions(const QString &key, const QString &item);
    void save();

    state::Scope &_scope;
    KanbanStage _stage;
    HolderArea *_area;
    std::optional<ChecklistDesign> _design;
    int _edits = 0;
    int _savedEdits = 0;
    bool _isSaving = false;
    state::Subscription _settingsWatch;
};

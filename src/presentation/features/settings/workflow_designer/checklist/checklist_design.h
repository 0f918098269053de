#pragma once

#include "data/models/projects/job_workflow_settings.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

/// The checklist part of the company's job workflow settings as a stage's editor changes it:
/// every category of every stage, with the keys that this editor has changed since it took the
/// record.
struct ChecklistDesign {
    TextKeyMap<QStringList> templates;
    QStringList order;
    TextKeyMap<QString> stages;
    TextKeyMap<QString> icons;
    TextKeyMap<QString> colors;
    TextKeyMap<OpaqueJson> itemStyles;
    QSet<QString> changed;

    /// The record's categories in display order: the stored order (the templates' keys when it is
    /// empty), then every template key it lacks.
    static ChecklistDesign of(const JobWorkflowSettings &settings);

    /// The categories tied to `stageId`, and those tied to no stage, in display order.
    [[nodiscard]] QStringList categoriesOf(const QString &stageId) const;
    [[nodiscard]] QStringList unassigned() const;
    /// The categories tied to a stage that is not among `activeStageIds` (deleted or inactive),
    /// in the order of their stage entries.
    [[nodiscard]] QStringList orphans(const QSet<QString> &activeStageIds) const;
    [[nodiscard]] QStringList itemsOf(const QString &key) const;
    /// The answer options of an item: its style's `options` texts; none for a plain checkbox.
    [[nodiscard]] QStringList optionsOf(const QString &key, const QString &item) const;
    /// The item's own icon name, when its style names one.
    [[nodiscard]] std::optional<QString> itemIconOf(const QString &key, const QString &item) const;

    /// A new category of that key on `stageId`, with no items; false when the key exists.
    bool addCategory(
        const QString &key, const QString &stageId, const std::optional<QString> &icon);
    void assign(const QString &key, const QString &stageId);
    /// Removes the category from every collection.
    void removeCategory(const QString &key);
    void addItem(const QString &key, const QString &text);
    /// Moves the item at `from` to before the row at `to`, both counted in the list before it.
    void moveItem(const QString &key, int from, int to);
    /// Removes the item at `index` and the style of its text.
    void removeItem(const QString &key, int index);
    /// The item's options from typed lines (trimmed, blank ones dropped); none leaves a plain
    /// checkbox, and a style left empty goes.
    void setOptions(const QString &key, const QString &item, const QString &lines);

    /// `current` with the categories this editor changed taken from it, every other category and
    /// key as `current` holds them.
    [[nodiscard]] JobWorkflowSettings appliedTo(const JobWorkflowSettings &current) const;
};

/// A category key from a typed name: lower case, only ASCII letters, digits, "_", and runs of
/// spaces and hyphens as one "_".
[[nodiscard]] QString checklistCategorySlug(const QString &name);

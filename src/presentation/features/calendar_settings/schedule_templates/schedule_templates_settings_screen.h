#pragma once

#include "data/models/calendar/schedule_template.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

class FloatingPageButton;
class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's schedule templates: the activity sequences applied in one go when scheduling,
/// each with its steps, to edit, duplicate or delete.
class ScheduleTemplatesSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleTemplatesSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    void openEditor(const std::optional<ScheduleTemplate> &edited);

private:
    void render();
    QWidget *buildList(const QList<ScheduleTemplate> &templates);
    QWidget *templateCard(const ScheduleTemplate &entry);
    void duplicate(const ScheduleTemplate &entry);
    void confirmDelete(const ScheduleTemplate &entry);

    state::Scope &_scope;
    HolderArea *_body;
    FloatingPageButton *_add = nullptr;
    state::Subscription _templates;
    state::Subscription _lookup;
};

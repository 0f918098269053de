#pragma once

#include "presentation/features/calendar_settings/settings_screen/calendar_settings_form.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class CalendarScopeSelector;
class HolderArea;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The calendar settings of the company or of one of its facilities: holidays, activity durations,
/// install capacity, work hours and scheduling rules, with the calendar pages they lead to.
/// The form keeps its edits until Save, which sends what changed; a refused save keeps them,
/// and changing the scope with edits not saved asks first.
class CalendarSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit CalendarSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

    /// The scope shown: empty for the company's own settings.
    [[nodiscard]] const QString &facilityId() const { return _facilityId; }
    [[nodiscard]] CalendarSettingsForm *form() const { return _form; }
    /// Shows the facility's settings (the company's for an empty id), asking first when the
    /// form holds edits not saved; false when the user keeps them.
    bool chooseScope(const QString &facilityId);
    void save();

private:
    void watchScope();
    void render();
    void setSaving(bool saving);

    state::Scope &_scope;
    QString _facilityId;
    CalendarScopeSelector *_selector;
    HolderArea *_body;
    SaveButtonBar *_saveBar;
    QPointer<CalendarSettingsForm> _form;
    bool _saving = false;
    state::Subscription _settings;
};

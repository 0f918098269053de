#pragma once

#include "data/models/calendar/calendar_settings.h"

#include <QObject>

#include <functional>

/// The copy of the settings that the page's cards edit until Save, and whether the user
/// changed it. A holiday is stored at once, so taking it in is no unsaved change.
class CalendarSettingsDraft : public QObject {
    Q_OBJECT
public:
    using Edit = std::function<void(CalendarSettings &)>;

    explicit CalendarSettingsDraft(CalendarSettings settings, QObject *parent = nullptr)
        : QObject(parent)
        , _settings(std::move(settings))
    { }

    [[nodiscard]] const CalendarSettings &settings() const { return _settings; }
    [[nodiscard]] bool hasChanges() const { return _changed; }

    /// A change the user made; Save sends it.
    void edit(const Edit &change)
    {
        change(_settings);
        _changed = true;
        emit changed();
    }
    /// A change already stored (a holiday added or removed).
    void takeStored(const Edit &change)
    {
        change(_settings);
        emit changed();
    }

signals:
    void changed();

private:
    CalendarSettings _settings;
    bool _changed = false;
};

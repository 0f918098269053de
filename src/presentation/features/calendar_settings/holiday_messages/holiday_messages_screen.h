#pragma once

#include "data/models/calendar/calendar_settings.h"

#include "state/subscription.h"

#include <QList>
#include <QWidget>

#include <optional>

class HolderArea;
class HolidayMessageTile;
class SaveButtonBar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The messages the company sends its clients around its holidays: each holiday's message,
/// its colours and the last day it shows, with a preview. Edits stay on the page until saved;
/// a refused save keeps them for another try.
class HolidayMessagesScreen : public QWidget {
    Q_OBJECT
public:
    explicit HolidayMessagesScreen(state::Scope &scope, QWidget *parent = nullptr);

    void save();

private:
    void render();
    QWidget *buildForm(const CalendarSettings &settings);
    void updateHoliday(int index, const Holiday &holiday);
    void pickActiveUntil(int index);

    state::Scope &_scope;
    HolderArea *_body;
    SaveButtonBar *_saveBar;
    bool _mayEdit = false;
    // The settings the form was made from, and the holidays as the user edits them.
    std::optional<CalendarSettings> _shown;
    QList<Holiday> _holidays;
    QList<HolidayMessageTile *> _tiles;
    bool _saving = false;
    state::Subscription _settings;
};

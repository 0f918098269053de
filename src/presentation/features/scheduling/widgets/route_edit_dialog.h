#pragma once

#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/daily_route_requests.h"

#include "ui/dialog.h"

#include <optional>

namespace ui {
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// "Edit Route": the name, the notes and whether the route returns to its start. Saved, it
/// gives all three, the texts trimmed, so an emptied field clears it.
class RouteEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    RouteEditDialog(const DailyRoute &route, QWidget *parent);

    /// The changes when saved; none when cancelled or dismissed.
    [[nodiscard]] std::optional<DailyRouteChanges> changes() const;
    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    [[nodiscard]] ui::Switch *returnSwitch() const { return _returnToStart; }

    static constexpr int kSaved = 10;

private:
    ui::TextField *_name;
    ui::TextArea *_notes;
    ui::Switch *_returnToStart;
};

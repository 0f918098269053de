#pragma once

#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/daily_route_requests.h"
#include "presentation/common/team/team_member_selector_field.h"

#include "ui/dialog.h"

#include <optional>

namespace ui {
class Switch;
class TextArea;
class TextField;
} // namespace ui

/// "Edit Route": whose route it is, the name, the notes and whether the route returns to its
/// start. Saved, it gives the last three, the texts trimmed, so an emptied field clears it, and
/// the person only when another was chosen.
class RouteEditDialog : public ui::Dialog {
    Q_OBJECT
public:
    /// Without a company there is no team to choose from, and no person is offered.
    RouteEditDialog(state::Scope &scope, const std::optional<QString> &companyId,
        const DailyRoute &route, QWidget *parent);

    /// The changes when saved; none when cancelled or dismissed.
    [[nodiscard]] std::optional<DailyRouteChanges> changes() const;
    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    [[nodiscard]] ui::Switch *returnSwitch() const { return _returnToStart; }
    [[nodiscard]] TeamMemberSelectorField *ownerField() const { return _owner; }

    static constexpr int kSaved = 10;

private:
    std::optional<qint64> _loadedOwner;
    std::optional<qint64> _chosenOwner;
    TeamMemberSelectorField::Args _ownerArgs;
    TeamMemberSelectorField *_owner = nullptr;
    ui::TextField *_name;
    ui::TextArea *_notes;
    ui::Switch *_returnToStart;
};

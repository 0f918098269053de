#pragma once

#include "presentation/common/team/team_member_selector_field.h"

#include "ui/dialog.h"

#include <optional>

namespace ui {
class Button;
}
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// "Create Route": whose route it is, one of the company's team, at first the one given. The
/// route is made only once someone is chosen.
class RouteOwnerDialog : public ui::Dialog {
    Q_OBJECT
public:
    RouteOwnerDialog(state::Scope &scope, const QString &companyId, std::optional<qint64> owner,
        QWidget *parent);

    /// The chosen person when the dialog closed with Create; none otherwise.
    [[nodiscard]] std::optional<qint64> owner() const;
    [[nodiscard]] TeamMemberSelectorField *ownerField() const { return _field; }
    [[nodiscard]] ui::Button *createButton() const { return _create; }

    static constexpr int kCreate = 10;

private:
    void choose(std::optional<qint64> owner);

    TeamMemberSelectorField::Args _args;
    TeamMemberSelectorField *_field;
    ui::Button *_create;
    std::optional<qint64> _owner;
};

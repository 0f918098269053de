#pragma once

#include "state/subscription.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QVBoxLayout;
struct TeamMember;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Several members of the company's team picked as toggle chips, with a search from five members
/// up. The owner keeps the selection: every toggle comes as a whole new list of user ids.
class TeamMemberMultiSelect : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QStringList &)>;

    TeamMemberMultiSelect(state::Scope &scope, const QStringList &selectedUserIds,
        OnChanged onChanged, const QString &label, const QString &helpText,
        QWidget *parent = nullptr);

    /// Shows another selection; owners that keep the view hand each new list back here.
    void setSelectedUserIds(const QStringList &selectedUserIds);
    /// The selection after switching one member on or off.
    static QStringList toggled(const QStringList &selected, const QString &userId, bool on);
    /// Whether a member's user matches the search text.
    static bool matches(const TeamMember &member, const QString &search);

private:
    void render();
    void showChips();

    state::Scope &_scope;
    QStringList _selected;
    OnChanged _onChanged;
    QString _label;
    QString _helpText;
    QString _search;
    state::Subscription _members;
    QVBoxLayout *_layout;
    QWidget *_content = nullptr;
    QWidget *_chips = nullptr;
};

#pragma once

#include "data/models/team/team_member.h"

#include "state/subscription.h"

#include <QWidget>

class HolderArea;

namespace ui {
class BottomSheet;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The user's companies, the current one marked: a tap on another makes it the current one,
/// and a last entry registers a further company.
class CompanySwitcherSheet : public QWidget {
    Q_OBJECT
public:
    CompanySwitcherSheet(state::Scope &scope, ui::BottomSheet *sheet, QWidget *parent = nullptr);

    /// "Owner", "Admin" or "Member" in every language; any other role as it comes.
    static QString roleText(const QString &role);

private:
    void render();
    QWidget *buildList(const QList<UserCompany> &companies);
    QWidget *companyTile(const UserCompany &company, bool current);
    QWidget *createTile();
    void switchTo(const UserCompany &company, bool current);

    state::Scope &_scope;
    ui::BottomSheet *_sheet;
    HolderArea *_body;
    state::Subscription _companies;
    state::Subscription _session;
};

/// Opens the switcher as a bottom sheet over `context`'s window; returns at once.
void showCompanySwitcher(state::Scope &scope, QWidget *context);

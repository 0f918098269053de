#pragma once

#include "data/models/team/team_member.h"

#include <QList>
#include <QWidget>

#include <optional>

class AppLocalizations;
class QLineEdit;
class QVBoxLayout;

/// The person picker of the best route: a search box over "All Users" and the members with an
/// account, each with their picture; typing narrows the members to those whose name holds the
/// text.
class BestRoutePersonSheet : public QWidget {
    Q_OBJECT
public:
    BestRoutePersonSheet(
        QList<TeamMemberUser> candidates, const AppLocalizations &l10n, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *searchBox() const { return _search; }
    /// The names listed under "All Users", in order.
    [[nodiscard]] QStringList listedNames() const;

signals:
    /// -1 for all users, and for a member whose account id is not a number.
    void answered(qint64 userId);

private:
    void relist();

    QList<TeamMemberUser> _candidates;
    QLineEdit *_search;
    QVBoxLayout *_rows;
};

#pragma once

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"

#include <QWidget>

#include <functional>

class QListWidget;
class QLabel;

/// The "@" picker above the composer: the members whose name holds the query, each with its
/// avatar, name and role; "No members found" when none does.
class MentionOverlay : public QWidget {
    Q_OBJECT
public:
    MentionOverlay(const AppLocalizations &l10n, std::function<void(const TeamMember &)> onSelect,
        QWidget *parent = nullptr);

    /// Shows the rows of `members` (already without the signed-in user) for `query`.
    void show(const QList<TeamMember> &members, const QString &query);
    /// The rows shown, in order.
    [[nodiscard]] const QList<TeamMember> &shown() const { return _shown; }
    [[nodiscard]] QListWidget *list() const { return _list; }
    [[nodiscard]] QLabel *noMembers() const { return _noMembers; }

private:
    QWidget *row(const TeamMember &member);

    const AppLocalizations _l10n;
    std::function<void(const TeamMember &)> _onSelect;
    QList<TeamMember> _shown;
    QListWidget *_list;
    QLabel *_noMembers;
};

#pragma once

#include "data/models/team/team_member.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;
class QWidget;

/// The members that may be made responsible for an activity, each with the picture, the name,
/// a line of e-mail, department and facility, and a check on the current one, in a sheet over
/// `context`'s window. Choosing one closes the sheet and gives the member's user id; closing it
/// otherwise gives nothing.
void showResponsiblePicker(QWidget *context, const AppLocalizations &l10n,
    const QList<TeamMember> &members, const std::optional<QString> &currentUserId,
    std::function<void(const QString &userId)> onChosen);

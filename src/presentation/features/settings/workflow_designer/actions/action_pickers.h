#pragma once

#include "data/models/team/team_member.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <functional>

class ActionEditHost;
class AppLocalizations;
class QWidget;

/// The people, departments, roles and channels the action editors choose. Each reads its stored
/// value and hands every change to `store` at once.
using StoreValue = std::function<void(const nlohmann::ordered_json &)>;

/// The members that can be chosen: active and with a user.
QList<TeamMember> choosableMembers(const QList<TeamMember> &members);
/// The user's name, else the e-mail, else "—".
QString memberLabel(const TeamMember &member);

/// One chip per choosable member, filling a `member_ids` list (null once empty).
QWidget *memberChips(ActionEditHost &host, const QString &heading,
    const nlohmann::ordered_json &stored, StoreValue store);
/// One member by user id (`assign_to_user_id`).
QWidget *memberDropdown(
    ActionEditHost &host, const nlohmann::ordered_json &stored, StoreValue store);
/// One active department by id (`assign_to_department_id`).
QWidget *departmentDropdown(
    ActionEditHost &host, const nlohmann::ordered_json &stored, StoreValue store);

struct KeyChoice {
    QString key;
    QString label;
    QString iconName;
};
/// Chips of a key list (`roles`, `channels`): read as `fallback` while absent, stored as a list
/// also when it ends empty.
QWidget *keyChips(const QList<KeyChoice> &choices, const nlohmann::ordered_json &stored,
    const QStringList &fallback, StoreValue store);

/// "+0" reads "Same day", "+3" "+3 days".
QString relativeDaysLabel(const AppLocalizations &l10n, const QString &value);
/// The seven day offsets of a deadline.
QWidget *relativeDateField(const AppLocalizations &l10n, const QString &label,
    const nlohmann::ordered_json &stored, StoreValue store);

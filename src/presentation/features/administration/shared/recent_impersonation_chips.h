#pragma once

#include "data/models/administration/admin_user.h"

#include <QList>
#include <QWidget>

#include <functional>

class PreferencesSource;

/// The users last impersonated on this computer as one-click chips under the label "Recent";
/// nothing at all while none is remembered. The list is read once, when the chips are made.
class RecentImpersonationChips : public QWidget {
    Q_OBJECT
public:
    using Chosen = std::function<void(const AdminUser &)>;

    /// `chosen` runs for the user of a pressed chip; it handles success, failure and leaving.
    RecentImpersonationChips(PreferencesSource &preferences, Chosen chosen, QWidget *parent);

    [[nodiscard]] const QList<AdminUser> &users() const { return _users; }

    /// The first word of `name`: what a chip shows of a user.
    [[nodiscard]] static QString chipLabelOf(const QString &name);

private:
    QList<AdminUser> _users;
};

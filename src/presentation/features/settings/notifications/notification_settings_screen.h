#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class HolderArea;
struct UserSettings;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The signed-in user's own notifications: the main switch, the push and e-mail channels, and
/// per group of notifications a push and an e-mail choice, each saved at once; the way to the
/// company's defaults for those who may edit the company; the test notification at its foot.
class NotificationSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit NotificationSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *build(const UserSettings &settings);
    QWidget *groupRow(const UserSettings &settings, const QString &group, const QString &title,
        const QString &description);
    void save(std::function<QCoro::Task<void>()> change);

    state::Scope &_scope;
    HolderArea *_body;
    state::Subscription _settings;
};

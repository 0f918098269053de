#pragma once

#include "state/subscription.h"

#include <nlohmann/json.hpp>

#include <QWidget>

class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's notification defaults: which channels carry each kind of notification to the
/// members who chose nothing themselves, the days before a deadline its reminders go, and what
/// the backend sends to clients on its own. Each control saves its change at once and shows the
/// new value once the backend took it; while a change is on its way every control waits.
class CompanyNotificationSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit CompanyNotificationSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *build(const nlohmann::ordered_json &document);
    QWidget *defaultsCard(const nlohmann::ordered_json &document);
    QWidget *daysCard(const nlohmann::ordered_json &document);
    QWidget *clientCard(const nlohmann::ordered_json &document);
    QWidget *schedule(const nlohmann::ordered_json &document, const QString &key,
        const QString &title, const QString &description, const QList<int> &offered);
    void save(nlohmann::ordered_json partial);

    state::Scope &_scope;
    HolderArea *_body;
    bool _saving = false;
    state::Subscription _settings;
};

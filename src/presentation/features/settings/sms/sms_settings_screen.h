#pragma once

#include "state/subscription.h"

#include <QWidget>

class HolderArea;
struct SmsSettingsState;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Which client events send a text message, the switch for all of them, the way to the SMS
/// templates and the numbers verified while SMS is in testing mode. Each change saves at once;
/// without the right to edit the company, the access wall and nothing loaded.
class SmsSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit SmsSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *build(const SmsSettingsState &settings);
    QWidget *sandboxSection(const SmsSettingsState &settings);
    QWidget *eventRows(const SmsSettingsState &settings);
    QWidget *templateLine(const QString &key, const QString &name);
    void removeNumber(const QString &phone);
    void sendTestSms();

    state::Scope &_scope;
    HolderArea *_body = nullptr;
    state::Subscription _settings;
    state::Subscription _templates;
};

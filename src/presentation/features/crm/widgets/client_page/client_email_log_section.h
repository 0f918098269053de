#pragma once

#include "state/subscription.h"

#include <QWidget>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The e-mails the company sent to the client, newest as the backend lists them; a click opens
/// one's content.
class ClientEmailLogSection : public QWidget {
    Q_OBJECT
public:
    ClientEmailLogSection(state::Scope &scope, QString clientId, QWidget *parent = nullptr);
    ~ClientEmailLogSection() override;

private:
    void render();

    state::Scope &_scope;
    QString _clientId;
    QVBoxLayout *_body;
    QWidget *_content = nullptr;
    state::Subscription _logs;
};

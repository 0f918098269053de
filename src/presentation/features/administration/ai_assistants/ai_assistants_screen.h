#pragma once

#include "router/route.h"
#include "state/subscription.h"

#include <QWidget>

#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
struct AiAssistantAction;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How to reach the company's data from outside AI assistants: a button per assistant offered
/// in the company's country, to connect it or open it, and the connector's address for
/// assistants that take one by hand.
class AiAssistantsScreen : public QWidget {
    Q_OBJECT
public:
    AiAssistantsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    void addAssistant(const QString &key, const QString &iconAsset, const QColor &tint,
        const AiAssistantAction &action);

    state::Scope &_scope;
    QWidget *_buttons;
    QHBoxLayout *_buttonRow;
    QLabel *_chatgptUs;
    std::vector<state::Subscription> _watched;
};

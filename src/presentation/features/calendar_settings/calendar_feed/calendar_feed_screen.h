#pragma once

#include "presentation/common/feedback/action_busy.h"

#include "state/subscription.h"

#include <QWidget>

class HolderArea;
struct CalendarFeedLink;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The user's calendar feed: the link other calendar programs subscribe to, made, renewed or
/// turned off. The link is a secret: it shows hidden until the user asks to see it, and leaves
/// the page only by the copy button or to the calendar program.
class CalendarFeedScreen : public QWidget {
    Q_OBJECT
public:
    explicit CalendarFeedScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    void render();
    QWidget *build(const CalendarFeedLink &feed);
    QWidget *linkRows(const QString &url, const std::optional<QString> &webcalUrl);
    QWidget *howTo();
    void openInCalendar(const QString &webcalUrl);
    void confirmThen(const QString &title, const QString &message, bool turnOff);

    state::Scope &_scope;
    HolderArea *_body;
    ActionBusy _busy;
    // The link the user asked to see; another link (renewed) shows hidden again.
    QString _revealed;
    state::Subscription _feed;
};

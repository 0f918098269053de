#pragma once

#include "state/subscription.h"

#include <QObject>
#include <QPointer>

#include <chrono>

class NotificationBanner;
class QTimer;
class QWidget;
struct InAppNotificationState;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Shows the in-app notification banner over the top of `host` while the banner state is
/// visible, for 10 s at most. Closing it, or its time running out, hides it; a tap hides it and
/// opens what the notification speaks of.
class NotificationBannerOverlay : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kShownFor { 10 };

    NotificationBannerOverlay(state::Scope &scope, QWidget *host);
    ~NotificationBannerOverlay() override;

    /// The banner on screen, or null.
    [[nodiscard]] NotificationBanner *banner() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render(const InAppNotificationState &state);
    void place();
    void dismiss();
    void open();

    state::Scope &_scope;
    QWidget *_host;
    QPointer<NotificationBanner> _banner;
    QTimer *_timeout;
    state::Subscription _state;
};

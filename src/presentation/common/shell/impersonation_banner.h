#pragma once

#include "core/theme/fixed_colors.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace state {
class Container;
}

/// What the impersonation bar does on its two ways out.
struct ImpersonationBannerActions {
    std::function<QCoro::Task<>()> stopImpersonation;
    /// Drops everything the impersonated session loaded.
    std::function<void()> invalidateUserState;
    /// Replaces the application's location.
    std::function<void(const QString &location)> go;
};

/// The orange bar above every page while an operator acts as another user, with "Switch User"
/// (back to the operators' list of users) and "Stop" (back to the dashboard). An impersonation
/// the backend ends is told, and the dashboard shown.
class ImpersonationBanner : public QWidget {
    Q_OBJECT
public:
    static constexpr QRgb kBarColor = fixedcolors::kAmber800;

    ImpersonationBanner(ImpersonationBannerActions actions, QWidget *parent);
    /// Follows the session of `scope` and acts on it.
    static ImpersonationBanner *forScope(state::Container &scope, QWidget *parent);

    /// Shown only while impersonating; an absent name reads as empty.
    void setImpersonation(bool impersonating, const std::optional<QString> &userName);
    /// The impersonation ended without either way out (its session ran out): tells the operator,
    /// now in their own session again, and goes to the dashboard.
    void impersonationEnded();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void build();
    void leave(const QString &location);

    ImpersonationBannerActions _actions;
    QLabel *_icon = nullptr;
    QLabel *_label = nullptr;
    QPushButton *_switchUser = nullptr;
    QPushButton *_stop = nullptr;
    bool _leaving = false; // a way out of the bar is ending the impersonation
    std::shared_ptr<void> _session; // the subscription to the session, with forScope
};

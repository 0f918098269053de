#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

#include <optional>

#include <qcoro/qcorotask.h>

struct AuthState;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Tells the members of a company under review, or rejected, what that means and what they can
/// do. Shows nothing for an approved company or without one; follows the session.
class ApprovalStatusBanner : public QWidget {
    Q_OBJECT
public:
    explicit ApprovalStatusBanner(state::Scope &scope, QWidget *parent = nullptr);

private:
    /// What the banner shows: nothing, the pending or the rejected state with its reason.
    struct Shown {
        bool visible = false;
        bool rejected = false;
        std::optional<QString> rejectionReason;
        QString companyId;
        bool operator==(const Shown &) const = default;
    };
    static Shown shownFor(const AuthState &session);

    void render(const Shown &shown);
    void refreshApprovalStatus();
    void showBlockedFeaturesDialog();
    void showResubmitDialog(const QString &companyId);
    QCoro::Task<> checkStatus();
    QCoro::Task<> resubmitForApproval(QString companyId);

    state::Scope &_scope;
    std::optional<Shown> _shown;
    QWidget *_content = nullptr;
    state::Subscription _session;
};

#pragma once

#include "core/utils/time/date_time.h"
#include "l10n/app_localizations.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class QLabel;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
}

/// The scheduled deletion date of a request made at `requestedAt`: 30 days later, month first
/// ("04/01/2025"), in the time as received.
[[nodiscard]] QString companyDeletionDate(const DateTime &requestedAt);

/// The foot of the company edit screen: request the company's deletion, or withdraw a pending
/// request. Follows the session's `deletion_requested_at`.
class CompanyDangerZone : public QWidget {
    Q_OBJECT
public:
    /// Whether the screen is busy, and how to mark it busy while a request runs.
    struct Busy {
        std::function<bool()> isBusy;
        std::function<void(bool)> setBusy;
    };

    CompanyDangerZone(
        state::Scope &scope, const AppLocalizations &l10n, Busy busy, QWidget *parent = nullptr);

    /// Framed in a card (wide windows) or bare (narrow ones).
    void setFramed(bool framed);

    void setPendingSince(const std::optional<DateTime> &requestedAt);
    [[nodiscard]] ui::Button *requestButton() const { return _request; }
    [[nodiscard]] ui::Button *cancelButton() const { return _cancel; }
    [[nodiscard]] QLabel *pendingText() const { return _pendingText; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void showRequestDeletionDialog();
    void showCancelDeletionDialog();
    QCoro::Task<> runDeletionChange(bool request);

    state::Scope &_scope;
    Busy _busy;
    std::optional<DateTime> _requestedAt;
    QLabel *_title = nullptr;
    ui::Button *_request;
    QWidget *_pending;
    QLabel *_pendingText;
    ui::Button *_cancel;
    QWidget *_content;
    QWidget *_card;
    QVBoxLayout *_cardLayout;
    QVBoxLayout *_bareLayout;
};

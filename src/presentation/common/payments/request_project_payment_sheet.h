#pragma once

#include "l10n/app_localizations.h"

#include "ui/bottom_sheet.h"

#include <qcoro/qcorotask.h>

#include <QString>

namespace state {
class Container;
using Scope = Container;
} // namespace state
namespace ui {
class Button;
class TextField;
} // namespace ui

/// Whom the money of a project is asked from.
struct ProjectPaymentRequestTarget {
    QString projectId;
    QString clientId; // empty when the project has no client
    QString clientName;
    bool mayCharge = false; // a card charged on the project pays its accepted quote: only with one
};

/// Asks the client for money: charges a card now through the charge page, once the amount and
/// client are confirmed, or has the backend make an invoice with a payment link.
class RequestProjectPaymentSheet : public ui::BottomSheet {
    Q_OBJECT
public:
    RequestProjectPaymentSheet(
        state::Scope &scope, ProjectPaymentRequestTarget target, QWidget *parent);

    [[nodiscard]] bool isBusy() const { return _busy; }
    void chargeNow();
    void sendPaymentLink();

    void done(int result) override;

private:
    /// The amount typed, once the field is valid.
    [[nodiscard]] std::optional<double> validAmount();
    void setBusy(bool busy);
    QCoro::Task<void> runCharge(double amount);
    QCoro::Task<void> runPaymentLink(double amount);

    state::Scope &_scope;
    ProjectPaymentRequestTarget _target;
    AppLocalizations _l10n;
    ui::TextField *_amount;
    ui::TextField *_description;
    ui::Button *_charge; // none where the project has nothing a charge would pay
    ui::Button *_link;
    bool _busy = false;
};

/// Opens the sheet and waits until it closes.
QCoro::Task<void> showRequestProjectPaymentSheet(
    QWidget *context, state::Scope &scope, ProjectPaymentRequestTarget target);

#pragma once

#include "ui/dialog.h"

#include <QString>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What the backend answered when it made the invoice of a payment link.
struct PaymentLinkResult {
    QString clientName;
    bool emailSent = false;
    QString link;
};

/// Tells that the invoice of a payment link was made and shows the link to open or copy (the
/// desktop shares a link by copying it).
class PaymentLinkResultDialog : public ui::Dialog {
    Q_OBJECT
public:
    PaymentLinkResultDialog(state::Scope &scope, PaymentLinkResult result, QWidget *parent);

private:
    void openLink();
    void copyLink();

    state::Scope &_scope;
    PaymentLinkResult _result;
};

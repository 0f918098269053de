#pragma once

#include <qcoro/qcorotask.h>

class QWidget;
struct ScheduledActivity;
namespace state {
class Container;
}

// Whether the company asks for the customer's signature when an activity of this type is
// completed; true as well when its settings cannot be read.
QCoro::Task<bool> companyAsksSignatureOnCompletion(
    state::Container &scope, ScheduledActivity activity);

// A sheet that opens the signature pad at once, the project's client as the signer; true once
// the signature was saved, false when the sheet was closed without it or `context` went away.
QCoro::Task<bool> collectCompletionSignature(
    QWidget *context, state::Container &scope, ScheduledActivity activity);

#pragma once

#include <qcoro/qcorotask.h>

class QWidget;
struct Quote;

/// Opens the quote's page in the embedded screen dialog, set to accept it: the page opens its
/// mark-as-accepted dialog by itself, once per guided accept, and the order that follows opens
/// in the same dialog. Completes once the dialog has closed, however it closed; what was
/// accepted reloads the lists through its change notices. Nothing opens where `context` has no
/// router.
QCoro::Task<void> runGuidedQuoteAccept(QWidget *context, Quote quote);

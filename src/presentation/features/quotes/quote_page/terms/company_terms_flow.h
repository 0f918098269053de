#pragma once

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;
struct Quote;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Writes the company's default terms into the quote and reloads it; warns when the company
/// has none. `setApplying` is told when the work starts and ends, while the page lives.
QCoro::Task<void> applyCompanyDefaultTerms(
    QWidget *page, state::Scope &scope, Quote quote, std::function<void(bool)> setApplying);

/// Opens the company's default terms and order rules, and saves what the dialog answers.
QCoro::Task<void> editCompanyDefaultTerms(QWidget *page, state::Scope &scope);

#pragma once

#include "presentation/features/quotes/quote_page/terms/default_terms_values.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Asks for the company's default payment terms and its deposit and contract rules, starting
/// from `start`; the settings to save (those of Save or of Clear), none when cancelled, dismissed
/// or left for a related setting.
QCoro::Task<std::optional<nlohmann::ordered_json>> askDefaultPaymentTerms(
    QWidget *page, state::Scope &scope, DefaultTermsDraft start);

#pragma once

#include <nlohmann/json.hpp>

#include <QString>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens, over `context`, one QuickBooks row of the browse tab `entity` ("customers", "invoices",
/// "estimates", "items", "vendors", "payments") field by field, read-only; a customer linked to a
/// client beside that client as the shop holds it. Returns when the sheet is closed.
void showEntityDetailSheet(state::Scope &scope, QWidget *context, const QString &entity,
    const nlohmann::ordered_json &item);

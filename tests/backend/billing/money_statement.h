#pragma once

#include "backend_process.h"

#include <string>
#include <vector>

namespace moneystatement {

using backendtest::BackendProcess;
using backendtest::Json;

/// A company's money as its member reads it back: every payment, order, invoice and quote.
struct Books {
    Json payments = Json::array();
    Json orders = Json::array();
    Json invoices = Json::array();
    Json quotes = Json::array();
};

Books readBooks(BackendProcess &backend, const QString &token);

/// What breaks the money statement of the company's jobs in `books`, worked out from the records
/// alone: each payment counted once, by its job's live order or waiting on a live quote that has
/// none yet (or on an invoice of no order); every order's and invoice's paid amount, balance,
/// credit and status the sum of what it holds; an order's invoices holding what it holds on
/// invoices; credit only of money carried from a replaced quote; one accepted quote a project,
/// one live order a quote, of an accepted quote; a cancelled order billing nothing, an order
/// billed once; a quote's deposit paid as what its job took covers it. Empty when it holds.
std::vector<std::string> statementBreaks(const Books &books);

/// Expects the statement of the company of `token` to hold, `after` naming the step.
void expectStatementHolds(BackendProcess &backend, const QString &token, const std::string &after);

} // namespace moneystatement

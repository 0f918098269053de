#pragma once

#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include <QString>

#include <optional>

struct Client;
struct Project;

// How the quote editor fills itself: from the quote it edits (or a new one), then from what
// arrives later (the client's discount and terms, the company's default tax rate, the project's
// bill-to). Each step touches only its own fields, so they may arrive in any order.

/// The editor's fields for a quote, or for a new one opened for `projectId`. A new quote without
/// a project, or a quote without lines, starts with one empty line; a new quote for a project
/// waits for the project's defaults. The instalments' preview starts 30 days after `now`, the
/// user's.
QuoteEditorState quoteEditorStateFor(const std::optional<Quote> &quote,
    const std::optional<QString> &projectId, const std::optional<QString> &userCurrency,
    bool metric, const QDateTime &now);

/// The client's discount (else the account's) and the account's payment terms, unless terms
/// were typed already.
void applyClientDefaults(QuoteEditorState &state, std::optional<double> clientDiscount,
    std::optional<double> accountDiscount, const std::optional<QString> &accountPaymentTerms);

/// The company's default tax rate and invoice settings: lines without a rate get their
/// category's; a new quote's lines also get its category's taxed flag.
void applyDefaultTaxRate(
    QuoteEditorState &state, std::optional<double> rate, bool taxAll, bool taxMaterial, bool isNew);

/// The project's client, account and people; the bill-to type is chosen once per project.
void applyProjectBillTo(QuoteEditorState &state, const Project &project,
    const std::optional<Client> &client, bool isNew);

/// A project chosen in the selector; true when its bill-to information must be loaded.
bool changeProject(QuoteEditorState &state, const std::optional<QString> &projectId);

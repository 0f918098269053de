#pragma once

#include "data/models/quotes/order.h"

#include <QString>

class AppLocalizations;

/// What the menu's "Export to QuickBooks" does for an order in each export state.
enum class QuickBooksMenuStep {
    TellExported, // "Already exported to QuickBooks (ID: …)"
    TellDisabled, // "QuickBooks export is disabled for this order"
    OpenDialog,
};
[[nodiscard]] QuickBooksMenuStep quickBooksMenuStep(QuickBooksStatus status);

/// The export dialog as the order's state has it: a retry after a failed export, or a first
/// export that may also be switched off for the order.
struct QuickBooksDialogMode {
    bool retry = false;
    QString icon;
    QString title;
    QString question;
    QString confirm;
    QString previousError; // empty: no alert
    bool offersDisable = false;
};
[[nodiscard]] QuickBooksDialogMode quickBooksDialogMode(
    const Order &order, const AppLocalizations &l10n);

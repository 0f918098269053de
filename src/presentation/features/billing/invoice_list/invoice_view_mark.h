#pragma once

class AppLocalizations;
class QWidget;
struct Invoice;

/// Whether the client has opened the invoice's payment page: an eye once it was opened (with
/// the number of views past the first on a chip), a crossed-out eye while a sent invoice was
/// never opened, none for an invoice never sent. `chip` gives the pill of the wide card, else
/// the bare icon of a phone's line; the tooltip says which it is.
QWidget *invoiceViewMark(const Invoice &invoice, const AppLocalizations &l10n, bool chip);

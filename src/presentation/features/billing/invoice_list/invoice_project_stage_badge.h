#pragma once

class AppLocalizations;
class QWidget;
struct Invoice;

/// The pipeline stage of the invoice's project as a pill in the stage's colour, with the
/// stage's icon when the invoice carries the stage itself (a stored label alone has none);
/// none when the invoice names no stage.
QWidget *invoiceProjectStageBadge(const Invoice &invoice, const AppLocalizations &l10n);

#pragma once

#include <QByteArray>

class AppLocalizations;

/// A quote of a small kitchen as its page prints it (detailed lines, a line discount, a general
/// discount, tax by category), its figures by the one rule the quote page uses.
QByteArray sampleQuotePdf(const AppLocalizations &l10n);

/// The saw's cutting plan of a few cabinets' panels, nested on the shop's default sheets.
QByteArray sampleCuttingPlanPdf(const AppLocalizations &l10n);

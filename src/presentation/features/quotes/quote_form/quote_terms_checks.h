#pragma once

#include <QString>

class AppLocalizations;

/// The message under the deposit percentage while a deposit is asked: blank, not a number, or
/// outside 0 to 100; empty when the text passes or no deposit is asked.
QString depositPercentageError(
    const QString &text, bool depositRequired, const AppLocalizations &l10n);

/// The message under the instalment count while the terms are instalments: blank, not a whole
/// number, or outside 1 to 60; empty when the text passes or the terms are others.
QString installmentsCountError(
    const QString &text, bool installmentTerms, const AppLocalizations &l10n);

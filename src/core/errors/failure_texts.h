#pragma once

#include <QString>

class AppLocalizations;

using CatalogueMessage = QString (*)(const AppLocalizations &);

/// The message in the application's current language; in English while no catalogue is
/// installed (before the root view, or in code that runs without one).
QString currentText(CatalogueMessage message);

/// A few well-known backend texts in the current language; every other text unchanged. Without
/// a catalogue nothing is translated.
QString translateBackendText(const QString &text);

/// A transport text without the request URL's path and query, which can carry a token: only the
/// scheme and host are kept.
QString withoutUrlDetails(const QString &text);

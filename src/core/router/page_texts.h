#pragma once

class AppLocalizations;
class QWidget;

/// The catalogue for a router page. Pages are built before the router places them in the
/// window, so a page without a scope above it yet takes the application's catalogue.
AppLocalizations pageTexts(const QWidget *page);

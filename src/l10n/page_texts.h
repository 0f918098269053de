#pragma once

class AppLocalizations;
class QWidget;

/// The catalogue for a screen and the widgets on it: that of the localization scope above the
/// widget, or the application's for a widget not yet placed in a window (screens are built
/// before the router shows them). Screens read it again on QEvent::LocaleChange.
AppLocalizations pageTexts(const QWidget *page);

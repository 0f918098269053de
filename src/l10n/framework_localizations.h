#pragma once

class QLocale;

/// Gives Qt's own controls (standard dialog buttons, text-editing menus, pickers) their texts in
/// the locale's language: Portuguese (Brazil) for any Portuguese locale, Spanish for any Spanish
/// one, English otherwise. Asking again for a language already in place changes nothing.
void loadFrameworkLocalizations(const QLocale &locale);

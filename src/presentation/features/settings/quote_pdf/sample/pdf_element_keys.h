#pragma once

#include <QString>
#include <QStringList>

class AppLocalizations;
struct QuotePdfSettings;

/// The keys under which the quote page's elements keep their styles, in the order they stand on
/// the page.
const QStringList &pdfElementKeys();

/// The element's title; a key that is not one of the page's elements is shown as it stands.
QString elementLabel(const QString &key, const AppLocalizations &l10n);

/// Pictures (the logo and the drawing) take no font.
bool isPictureElement(const QString &key);
/// Elements that print a fixed text, which the company may replace with its own.
bool takesCustomText(const QString &key);
/// Elements the page can leave out; the logo, the company's name, the quote badge, the drawing
/// and the table's header always stand (the logo and the drawing have switches of their own).
bool takesVisibility(const QString &key);
/// The logo alone is sized in the element editor.
bool isLogoElement(const QString &key);

/// The size in points an element's text takes while its style names none: the header size for
/// the company name and the quote badge, the footer size for the footer, the body size otherwise.
double defaultElementFontSize(const QString &key, const QuotePdfSettings &settings);

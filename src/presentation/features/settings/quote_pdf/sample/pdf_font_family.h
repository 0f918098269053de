#pragma once

#include <QString>

/// The family a stored PDF font family ("helvetica", "times" or "courier", in any case) is drawn
/// in on screen: the face the PDF documents print it in (Roboto, Liberation Serif, Liberation
/// Mono), so that the sample page shows the document's own type. Any other text draws as
/// "helvetica" does.
QString onScreenFontFamily(const QString &stored);

#pragma once

#include "data/models/quotes/quote_pdf_settings.h"

#include <QString>

#include <functional>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens the style editor of one element of the quote page as a bottom sheet over `owner` and
/// returns at once. Every change hands the whole settings, with only that element's style (and,
/// for the logo, its size) changed, to `onChange`; Save calls `onSave` and closes the sheet.
/// The colour dialog it opens offers the company's colours of `scope`.
void showElementStyleEditor(state::Scope &scope, QWidget *owner, const QString &key,
    const QuotePdfSettings &settings, std::function<void(const QuotePdfSettings &)> onChange,
    std::function<void()> onSave);

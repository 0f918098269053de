#pragma once

#include "l10n/catalogue_language.h"

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace catalogue {

/// A string literal and its length in UTF-16 code units, as the generator writes them.
struct Literal {
    const char16_t *data;
    qsizetype size;
};

// The generated accessors build their texts with these two, so that a fixed text costs no
// allocation and a text with parameters allocates once.
QString pick(Language language, Literal english, Literal portuguese, Literal spanish);
QString join(std::initializer_list<QStringView> pieces);

} // namespace catalogue

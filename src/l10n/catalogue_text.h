#pragma once

#include "l10n/catalogue_language.h"

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace catalogue {

// The generated accessors build their texts with these two, so that a fixed text costs no
// allocation and a text with parameters allocates once.
QString pick(Language language, QStringView english, QStringView portuguese, QStringView spanish);
QString join(std::initializer_list<QStringView> pieces);

} // namespace catalogue

#include "l10n/catalogue_text.h"

namespace catalogue {

QString pick(Language language, QStringView english, QStringView portuguese, QStringView spanish)
{
    const QStringView chosen = language == Language::Portuguese ? portuguese
                               : language == Language::Spanish  ? spanish
                                                                : english;
    // The views point at string literals, which live as long as the program.
    return QString::fromRawData(chosen.data(), chosen.size());
}

QString join(std::initializer_list<QStringView> pieces)
{
    qsizetype size = 0;
    for (const QStringView piece : pieces)
        size += piece.size();
    QString text;
    text.reserve(size);
    for (const QStringView piece : pieces)
        text.append(piece);
    return text;
}

} // namespace catalogue

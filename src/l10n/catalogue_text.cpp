#include "l10n/catalogue_text.h"

namespace catalogue {

QString pick(Language language, Literal english, Literal portuguese, Literal spanish)
{
    const Literal chosen = language == Language::Portuguese ? portuguese
        : language == Language::Spanish                     ? spanish
                                                            : english;
    // String literals live as long as the program, so the text can point at them.
    return QString::fromRawData(reinterpret_cast<const QChar *>(chosen.data), chosen.size);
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

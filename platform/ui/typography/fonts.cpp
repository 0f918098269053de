#include "ui/typography/fonts.h"

#include "ui/typography/font_configuration.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QResource>

using namespace Qt::StringLiterals;

namespace ui {
namespace {

Q_LOGGING_CATEGORY(lcFonts, "torvanel.ui.fonts")

// Qt 6.4 cannot pick weights out of a variable font, so the weights of the type scale are
// shipped as the family's own static instances.
const QStringList kTextFiles { u"Archivo_400Regular.ttf"_s, u"Archivo_400Regular_Italic.ttf"_s,
    u"Archivo_500Medium.ttf"_s, u"Archivo_600SemiBold.ttf"_s, u"Archivo_700Bold.ttf"_s,
    u"Archivo_800ExtraBold.ttf"_s };
const QString kIconFile = u"MaterialIcons-Regular.ttf"_s;

QStringList fontFolders()
{
    const QString app = QCoreApplication::applicationDirPath();
    return { u":/torvanel/fonts"_s, app + u"/assets/fonts"_s, app + u"/../assets/fonts"_s,
        app + u"/../share/torvanel/fonts"_s };
}

// A font inside the program is handed to the font database where it lies: read as a file, each
// would be copied whole onto the heap and kept there for the whole run.
int addFont(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
            reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
    }
    return QFontDatabase::addApplicationFont(path);
}

// True when at least one face of the family came in.
bool addFiles(const QStringList &files, const QString &family)
{
    bool added = false;
    for (const QString &file : files) {
        for (const QString &folder : fontFolders()) {
            const QString path = QDir(folder).filePath(file);
            if (!QFile::exists(path))
                continue;
            const int id = addFont(path);
            if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family)) {
                added = true;
                break;
            }
        }
    }
    return added;
}

LoadedFonts load()
{
    // The font database reads the system's configuration as the first face is added: the read
    // the program started ahead, if any, gives it instead.
    awaitFontConfiguration();
    LoadedFonts fonts;
    const QString text = QString::fromLatin1(kTextFontFamily);
    const QString icons = QString::fromLatin1(kIconFontFamily);
    fonts.textFallback = !addFiles(kTextFiles, text);
    fonts.text = fonts.textFallback ? QString::fromLatin1(kFallbackTextFamily) : text;
    fonts.iconFallback = !addFiles({ kIconFile }, icons);
    fonts.icons = icons;
    if (fonts.textFallback)
        qCWarning(lcFonts) << "font" << text << "not found, using" << fonts.text;
    if (fonts.iconFallback)
        qCWarning(lcFonts) << "icon font" << icons << "not found, icons show as placeholders";
    return fonts;
}

} // namespace

const LoadedFonts &loadFonts()
{
    static const LoadedFonts fonts = load();
    return fonts;
}

} // namespace ui

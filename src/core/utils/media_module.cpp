#include "core/utils/media_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

// Beside the program first, as a package lays it out; then where the build put it.
QString mediaModulePath()
{
    const QString beside
        = QDir(QCoreApplication::applicationDirPath())
              .filePath(QFileInfo(QStringLiteral(TORVANEL_MEDIA_MODULE)).fileName());
    return QFileInfo::exists(beside) ? beside : QStringLiteral(TORVANEL_MEDIA_MODULE);
}

// Qt Multimedia picks its backend once, when it is loaded. The GStreamer one crashes on a
// malformed video file when GStreamer's own plug-in packages are missing; the FFmpeg one comes
// with Qt Multimedia. A backend the user chose stays.
void preferFfmpegBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

// Loaded once for the run and never unloaded: the objects it made may live until the end.
QLibrary *openMediaModule()
{
    preferFfmpegBackend();
    auto *library = new QLibrary(mediaModulePath());
    if (!library->load())
        qWarning().noquote() << u"[Media] the media module could not be loaded: "_s
                + library->errorString();
    return library;
}

} // namespace

QFunctionPointer mediaModuleAddress(const char *name)
{
    static QLibrary *const library = openMediaModule();
    if (!library->isLoaded())
        return nullptr;
    const QFunctionPointer address = library->resolve(name);
    if (!address)
        qWarning().noquote() << u"[Media] the media module has no "_s + QLatin1StringView(name);
    return address;
}

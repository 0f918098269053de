#include "core/utils/media_module.h"

#include "core/utils/library_module.h"

using namespace Qt::StringLiterals;

namespace {

// Qt Multimedia picks its backend once, when it is loaded. The GStreamer one crashes on a
// malformed video file when GStreamer's own plug-in packages are missing; the FFmpeg one comes
// with Qt Multimedia. A backend the user chose stays.
void preferFfmpegBackend()
{
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

LibraryModule *openMediaModule()
{
    preferFfmpegBackend();
    return new LibraryModule(QStringLiteral(TORVANEL_MEDIA_MODULE), u"Media"_s);
}

} // namespace

QFunctionPointer mediaModuleAddress(const char *name)
{
    static LibraryModule *const module = openMediaModule();
    return module->address(name);
}

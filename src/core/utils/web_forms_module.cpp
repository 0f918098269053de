#include "core/utils/web_forms_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

// Beside the program first, as a package lays it out; then where the build put it.
QString webFormsModulePath()
{
    const QString beside
        = QDir(QCoreApplication::applicationDirPath())
              .filePath(QFileInfo(QStringLiteral(TORVANEL_WEB_FORMS_MODULE)).fileName());
    return QFileInfo::exists(beside) ? beside : QStringLiteral(TORVANEL_WEB_FORMS_MODULE);
}

// Loaded once for the run and never unloaded: the browser engine lives until the end.
QLibrary *openWebFormsModule()
{
    auto *library = new QLibrary(webFormsModulePath());
    if (!library->load())
        qWarning().noquote() << u"[WebForms] the web forms module could not be loaded: "_s
                + library->errorString();
    return library;
}

} // namespace

QFunctionPointer webFormsModuleAddress(const char *name)
{
    static QLibrary *const library = openWebFormsModule();
    if (!library->isLoaded())
        return nullptr;
    const QFunctionPointer address = library->resolve(name);
    if (!address)
        qWarning().noquote() << u"[WebForms] the web forms module has no "_s
                + QLatin1StringView(name);
    return address;
}

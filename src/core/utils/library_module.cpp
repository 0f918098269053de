/*
 * Loads a library on the first request for an address and resolves functions from it by name. The
 * load is tried once: a failed attempt leaves _library set, so later calls return null without
 * trying or logging again.
 */
#include "core/utils/library_module.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

// Only the file name of builtAt is looked for beside the program; if no such file exists there,
// the full path is used. Needs a QCoreApplication, which supplies the program's directory.
QString besideTheProgramFirst(const QString &builtAt)
{
    const QString beside
        = QDir(QCoreApplication::applicationDirPath()).filePath(QFileInfo(builtAt).fileName());
    return QFileInfo::exists(beside) ? beside : builtAt;
}

} // namespace

LibraryModule::LibraryModule(QString builtAt, QString logName)
    : _builtAt(std::move(builtAt))
    , _logName(std::move(logName))
{ }

QFunctionPointer LibraryModule::address(const char *name)
{
    if (!_library) {
        _library = new QLibrary(besideTheProgramFirst(_builtAt));
        if (!_library->load())
            qWarning().noquote() << u"[%1] the module could not be loaded: "_s.arg(_logName)
                    + _library->errorString();
    }
    if (!_library->isLoaded())
        return nullptr;
    const QFunctionPointer found = _library->resolve(name);
    if (!found)
        qWarning().noquote() << u"[%1] the module has no "_s.arg(_logName)
                + QLatin1StringView(name);
    return found;
}

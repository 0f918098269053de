#pragma once

#include <QString>
#include <QtGlobal>

class QLibrary;

/// A library of the application's own that the program loads on first use (the media, web
/// forms and pages modules). Loaded once for the run and never unloaded: the objects it made may
/// live until the end.
class LibraryModule {
public:
    /// `builtAt` is where the build put the library; a program finds it beside itself first, as
    /// a package lays it out. `logName` names the module in the log ("Media", "WebForms").
    LibraryModule(QString builtAt, QString logName);

    /// The address of the function `name`; null when the library cannot be loaded (logged
    /// once, on the first call) or exports no such function (logged each time).
    QFunctionPointer address(const char *name);

private:
    QString _builtAt;
    QString _logName;
    QLibrary *_library = nullptr;
};

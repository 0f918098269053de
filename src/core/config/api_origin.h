#pragma once

#include <QString>
#include <QStringList>

/// The command-line option and the environment variable that point a run at a backend; the
/// option wins over the variable, and both over the origin the program was built with.
inline constexpr auto kApiOriginOption = "--api-origin";
inline constexpr auto kApiOriginVariable = "TORVANEL_API_ORIGIN";

/// The origin a run talks to, or why none could be taken from what it was given.
struct ApiOriginChoice {
    QString origin; // "https://shop.example:8443", with no path and no final slash
    QString error; // empty when `origin` is usable
    QString refused = {}; // the origin as it was given, when it was refused
};

/// The origin named by `--api-origin ORIGIN` (or `--api-origin=ORIGIN`) in `arguments`, else by
/// `variable` when it is not empty, else `builtIn`. An origin is http or https with a host and no
/// path, query or user; plain http only to this machine, since the session's token travels with
/// every request.
[[nodiscard]] ApiOriginChoice chooseApiOrigin(
    const QStringList &arguments, const QString &variable, const QString &builtIn);

/// `arguments` without the origin option and its value, so that a value is never taken for a
/// link to open. Inline: the host, which hands links on before the module is loaded, uses it too.
[[nodiscard]] inline QStringList withoutApiOriginOption(const QStringList &arguments)
{
    const QString option = QString::fromLatin1(kApiOriginOption);
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == option)
            ++i;
        else if (!arguments[i].startsWith(option + u'='))
            kept.append(arguments[i]);
    }
    return kept;
}

/// Whether the origin's host is this machine: "localhost" or a loopback address, never a name
/// under it ("shop.localhost"), which a resolver or a proxy may take elsewhere.
[[nodiscard]] bool originOnLoopback(const QString &origin);

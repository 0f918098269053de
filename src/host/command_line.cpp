/*
 * Reads the process's arguments as text and finds the link among them. Decoding is strict, so a
 * malformed argument becomes empty rather than half readable, and an empty one has no scheme and
 * is passed over in the link search.
 */
#include "host/command_line.h"

#include "core/config/api_origin.h"

#ifdef Q_OS_WIN
#include "host/windows/windows_host.h"
#endif

#include <QStringDecoder>
#include <QUrl>

using namespace Qt::StringLiterals;

QStringList commandLineArguments(int argc, const char *const *argv)
{
    QStringList arguments;
#ifdef Q_OS_WIN
    // Windows hands the program its command line in UTF-16: it is read again from the process,
    // not from the narrow form of `argv`.
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    for (const std::string &argument : windowshost::commandLineArguments())
        arguments.append(utf8ToText(argument.c_str()));
#else
    for (int i = 1; i < argc; ++i)
        arguments.append(utf8ToText(argv[i]));
#endif
    return arguments;
}

QString utf8ToText(const char *bytes)
{
    if (bytes == nullptr)
        return {};
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Storing the result in a QString runs the decoding, which has to happen before hasError is
    // asked.
    QString text = decoder.decode(QByteArrayView(bytes));
    return decoder.hasError() ? QString() : text;
}

QString linkArgument(const QStringList &arguments)
{
    for (const QString &argument : withoutApiOriginOption(arguments)) {
        const QString scheme = QUrl(argument).scheme().toLower();
        if (scheme == u"torvanel"_s || scheme == u"http"_s || scheme == u"https"_s)
            return argument;
    }
    return {};
}

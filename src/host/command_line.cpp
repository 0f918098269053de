#include "host/command_line.h"

#include <QStringDecoder>
#include <QUrl>

using namespace Qt::StringLiterals;

QStringList commandLineArguments(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(utf8ToText(argv[i]));
    return arguments;
}

QString utf8ToText(const char *bytes)
{
    if (bytes == nullptr)
        return {};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(bytes));
    return decoder.hasError() ? QString() : text;
}

QString linkArgument(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        const QString scheme = QUrl(argument).scheme().toLower();
        if (scheme == u"torvanel"_s || scheme == u"http"_s || scheme == u"https"_s)
            return argument;
    }
    return {};
}

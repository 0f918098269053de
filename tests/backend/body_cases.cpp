#include "body_cases.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace backendtest {

void PrintTo(const BodyCase &c, std::ostream *out)
{
    *out << c.name;
}

void expectTakenOrRefused(
    BackendProcess &backend, const QString &token, const BodyCase &c, const RecordMaker &make)
{
    QString path = QString::fromUtf8(c.path);
    QString body = QString::fromUtf8(c.body);
    body.replace(u"{5MB}"_s, QString(5 * 1024 * 1024, u'X'));
    static const QRegularExpression placeholder(u"\\{([a-z]+)\\}"_s);
    QMap<QString, QString> made;
    for (const QString &text : { path, body }) {
        for (const QRegularExpressionMatch &match : placeholder.globalMatch(text)) {
            if (!made.contains(match.captured(1)))
                made.insert(match.captured(1), make(match.captured(1)));
        }
    }
    for (auto each = made.cbegin(); each != made.cend(); ++each) {
        path.replace(u'{' + each.key() + u'}', each.value());
        body.replace(u'{' + each.key() + u'}', each.value());
    }
    const Reply reply = backend.send(c.method, path, body.toUtf8(), token);
    const std::string answer = reply.bytes.left(400).toStdString();
    if (!c.refused) {
        EXPECT_GE(reply.status, 200) << answer;
        EXPECT_LT(reply.status, 300) << answer;
        return;
    }
    EXPECT_EQ(reply.status, 422) << answer;
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.refused)) << answer;
}

void expectTakenOrRefused(BackendProcess &backend, const BodyCase &c, const QString &path,
    const QByteArray &body, const QString &token, const QString &witness)
{
    if (!c.refused) {
        const Reply reply = backend.send(c.method, path, body, token);
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        return;
    }
    const Json before = backend.get(witness, token).json;
    const Reply reply = backend.send(c.method, path, body, token);
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    const bool named = reply.json.is_object() && reply.json.contains("errors")
        && reply.json["errors"].is_object() && reply.json["errors"].contains(c.refused);
    EXPECT_TRUE(named) << "not refused for " << c.refused << ": " << reply.bytes.toStdString();
    EXPECT_EQ(backend.get(witness, token).json, before)
        << "the refused write changed " << witness.toStdString();
}

QString filledIn(const char *text, const QHash<QString, QString> &values)
{
    QString filled = QString::fromUtf8(text);
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        filled.replace(u'{' + value.key() + u'}', value.value());
    return filled;
}

void expectBodyAnswer(BackendProcess &backend, const BodyCase &c, const QString &token,
    const QHash<QString, QString> &values)
{
    const Reply reply = backend.send(
        c.method, filledIn(c.path, values), filledIn(c.body, values).toUtf8(), token);
    if (!c.refused) {
        EXPECT_GE(reply.status, 200) << reply.bytes.toStdString();
        EXPECT_LT(reply.status, 300) << reply.bytes.toStdString();
        return;
    }
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(
        reply.json.is_object() && reply.json.value("errors", Json::object()).contains(c.refused))
        << "not refused for " << c.refused << ": " << reply.bytes.toStdString();
}

} // namespace backendtest

#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace backendtest {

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

#include "body_cases.h"

#include <gtest/gtest.h>

namespace bodycasestest {

using backendtest::Json;
using backendtest::Reply;

void PrintTo(const BodyCase &c, std::ostream *out)
{
    *out << c.method << ' ' << c.path << ' ' << c.body;
}

void expectTakenOrRefused(backendtest::BackendProcess &backend, const BodyCase &c,
    const QString &path, const QByteArray &body, const QString &token, const QString &witness)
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

} // namespace bodycasestest

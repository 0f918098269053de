#pragma once

#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace supporttest {

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

/// The stand-in with its clock held still at a set time (moved on by the test), an operator of
/// the service, and a shop whose owner signs in.
struct SupportStandIn {
    static QDateTime startTime()
    {
        return QDateTime::fromString(QStringLiteral("2026-11-02T15:00:00.000Z"), Qt::ISODateWithMs);
    }

    testsupport::TemporaryDataFolder clockFolder;
    QString clockFile = clockFolder.write(
        QStringLiteral("now"), startTime().toString(Qt::ISODateWithMs).toUtf8());
    BackendProcess backend { QString(),
        QStringList { QStringLiteral("--clock-file"), clockFile, QStringLiteral("--operator"),
            QStringLiteral("ops@support.test") } };
    QString owner
        = backend.ownerWithCompany(QStringLiteral("ines@oak.test"), QStringLiteral("Oak Cabinets"));
    QString operatorToken = verifiedOperator();

    /// Moves the stand-in's clock `milliseconds` on.
    void advance(qint64 milliseconds)
    {
        elapsed += milliseconds;
        clockFolder.write(QStringLiteral("now"),
            startTime().addMSecs(elapsed).toString(Qt::ISODateWithMs).toUtf8());
    }
    qint64 elapsed = 0;

    Reply send(
        const QByteArray &method, const QString &path, const Json &body, const QString &token)
    {
        return backend.json(method, path, body, token);
    }
    Reply get(const QString &path, const QString &token) { return backend.get(path, token); }

private:
    QString verifiedOperator()
    {
        const QString token = backend.registerUser(QStringLiteral("ops@support.test"));
        backend.verifyEmail(QStringLiteral("ops@support.test"), token);
        return token;
    }
};

inline QString textId(const Json &record)
{
    return QString::fromStdString(record.at("id").get<std::string>());
}

} // namespace supporttest

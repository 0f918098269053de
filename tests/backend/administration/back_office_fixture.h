#pragma once

#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace backofficetest {

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

/// A stand-in whose time is the clock file's, whose first account (Olívia, id 1) is its operator,
/// with a shop (Marcenaria Aurora) set up by its owner.
class BackOffice : public testing::Test {
protected:
    void SetUp() override
    {
        setNow(0);
        operatorToken = backend.registerUser(QStringLiteral("olivia@torvanel.example"));
        setNow(1);
        owner = backend.ownerWithCompany(
            QStringLiteral("joao@aurora.example"), QStringLiteral("Marcenaria Aurora"));
        setNow(2);
    }

    /// Moves the stand-in's time to `seconds` after the start (a Sunday morning in UTC).
    void setNow(qint64 seconds)
    {
        clockFolder.write(QStringLiteral("now"),
            kStart.addSecs(seconds).toString(Qt::ISODateWithMs).toUtf8() + '\n');
    }

    static QString idOf(const Reply &reply)
    {
        return QString::fromStdString(reply.data()["id"].get<std::string>());
    }

    const QDateTime kStart = QDateTime(QDate(2026, 11, 8), QTime(9, 0), QTimeZone::utc());
    testsupport::TemporaryDataFolder clockFolder;
    BackendProcess backend { QString(),
        QStringList { QStringLiteral("--clock-file"), clockFolder.filePath(QStringLiteral("now")),
            QStringLiteral("--operator"), QStringLiteral("1") } };
    QString operatorToken;
    QString owner;
};

} // namespace backofficetest

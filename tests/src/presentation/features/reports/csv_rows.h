#pragma once

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace reporttest {

/// The file as Python's csv module reads it, its byte-order mark dropped: one list of cells per
/// line, [] for an empty one.
inline nlohmann::ordered_json pythonCsvRows(const QByteArray &bytes)
{
    const testsupport::TemporaryDataFolder folder;
    const QString path = folder.write(QStringLiteral("reports.csv"), bytes);
    const testsupport::ProgramRun run = testsupport::runProgram(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral(
                "import csv,sys,json\n"
                "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline='')))\n"
                "print(json.dumps(rows))"),
            path });
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return nlohmann::ordered_json::parse(run.out.toStdString(), nullptr, false);
}

} // namespace reporttest

#pragma once

#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace quickbookstest {

using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

std::string text(const Json &value);
/// An amount, a number or its decimal text, in whole cents.
std::int64_t cents(const Json &amount);

/// The stand-in with a clock file and an accounting faults file, Ann's cabinet shop with three
/// clients (Lena Fischer, Marco Diaz, Priya Shah) and Bob's shop beside it.
class QuickBooksShop : public testing::Test {
protected:
    void SetUp() override;

    /// The state of a new authorization address of the company of `who`.
    QString newState(const QString &who);
    /// Allow or Deny on the consent page, as its form posts them.
    Reply decide(const char *decision, const QString &state);
    /// Connects the company of `who` through its consent page.
    void connect(const QString &who);
    /// The lines of the faults file; none lets the service work.
    void setFaults(const QByteArray &lines);
    void setClock(const QString &isoTime);

    Reply post(const QString &path, const Json &body = Json::object(), const QString &who = {});
    Reply get(const QString &path, const QString &who = {});
    /// An active order of Ann's for `client`, from an accepted quote of three cabinets.
    std::string order(const std::string &client);
    /// An estimate of two pantry cabinets and four shelves, taxed, on a new project of `client`.
    std::string pantryEstimate(const std::string &client);
    /// How many records of `entity` ("customers", "payments"...) Ann's QuickBooks holds.
    std::size_t inBooks(const char *entity);
    /// Every row of Ann's QuickBooks `entity` that `query` ("search=Lena") narrows, in one page.
    Json browseRows(const char *entity, const QString &query = {});
    /// The row of Ann's QuickBooks `entity` whose `key` reads `value`; a failure without one.
    Json browseRow(const char *entity, const char *key, const std::string &value);
    /// The id of the client named `name` in the company of `who`.
    std::string clientNamed(const std::string &name, const QString &who = {});

    testsupport::TemporaryDataFolder files;
    BackendProcess backend { {},
        { QStringLiteral("--clock-file"), files.filePath(QStringLiteral("now")),
            QStringLiteral("--accounting-faults"), files.filePath(QStringLiteral("faults")) } };
    QString ann;
    QString bob;
    std::string lena, marco, priya;
};

} // namespace quickbookstest

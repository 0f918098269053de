/*
 * Stands in for the company and message back ends in tests, working from memory alone. Each
 * overridden operation appends a text record of its call, suspends for a millisecond, then either
 * throws or answers. Tests steer the answers through the public members before or between calls
 * and read the records afterwards. Both fakes pass a null pointer to their base class, so the
 * operations overridden here must not use what the base holds.
 */
#pragma once

#include "core/errors/app_exception.h"
#include "data/datasources/company/company_datasource.h"
#include "data/datasources/messaging/message_datasource.h"

#include <nlohmann/json.hpp>

#include <QStringList>

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <map>

namespace companystatetest {

/// A company data source that sends nothing: it notes each call ("operation id") and fails the
/// operations the test names in `failing`.
class FakeCompanyDataSource final : public CompanyDataSource {
public:
    FakeCompanyDataSource()
        : CompanyDataSource(nullptr)
    { }

    QCoro::Task<Company> getCompany(QString companyId) override
    {
        // Noted before the first suspension, so a call shows up in the list even while it is
        // pending and even if it then fails. The sleep makes callers go through a real loading
        // state instead of getting an answer at once.
        note(u"getCompany "_qs + companyId);
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        throwIfFailing(u"getCompany"_qs);
        // A company the test did not register still gets an answer, built from the id: "7" gives
        // the name "Company 7".
        if (companies.contains(companyId))
            co_return companies.at(companyId);
        Company company;
        company.id = companyId;
        company.name = u"Company "_qs + companyId;
        co_return company;
    }

    QCoro::Task<Company> getPublicProfile(QString slugOrId) override
    {
        note(u"getPublicProfile "_qs + slugOrId);
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        throwIfFailing(u"getPublicProfile"_qs);
        if (companies.contains(slugOrId))
            co_return companies.at(slugOrId);
        Company company;
        company.id = slugOrId;
        company.name = u"Company "_qs + slugOrId;
        co_return company;
    }

    QCoro::Task<CompanyFilesResponse> getFiles(QString companyId) override
    {
        note(u"getFiles "_qs + companyId);
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        throwIfFailing(u"getFiles"_qs);
        // An unregistered company has a default, empty listing, which is not a failure.
        co_return files.contains(companyId) ? files.at(companyId) : CompanyFilesResponse {};
    }

    QCoro::Task<Json> uploadMedia(
        QString companyId, QString collection, QByteArray bytes, QString fileName) override
    {
        // Records the number of bytes instead of the bytes, as in "uploadMedia 1 images photo.JPG
        // 1".
        note(u"uploadMedia %1 %2 %3 %4"_qs.arg(companyId, collection, fileName).arg(bytes.size()));
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        throwIfFailing(u"uploadMedia"_qs);
        // A second key with the file name lets a test fail one upload of several: "uploadMedia
        // plan.PDF" refuses that file and lets the others through.
        throwIfFailing(u"uploadMedia "_qs + fileName);
        co_return Json { { "id", 9 }, { "name", fileName.toStdString() } };
    }

    QCoro::Task<> deleteMedia(QString companyId, int mediaId) override
    {
        note(u"deleteMedia %1 %2"_qs.arg(companyId).arg(mediaId));
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        throwIfFailing(u"deleteMedia"_qs);
    }

    // Matches on the start of the record, so "uploadMedia" counts uploads of any file, while
    // "getFiles 1" would also count a company "12".
    [[nodiscard]] qsizetype count(const QString &prefix) const
    {
        qsizetype n = 0;
        for (const QString &call : calls)
            n += call.startsWith(prefix) ? 1 : 0;
        return n;
    }

    QStringList calls;
    QStringList failing;
    std::map<QString, CompanyFilesResponse> files;
    std::map<QString, Company> companies;

private:
    void note(const QString &call) { calls.append(call); }
    // The entry must equal the whole key, case included; a prefix does not fail anything.
    void throwIfFailing(const QString &operation) const
    {
        if (failing.contains(operation))
            throw AppException(u"refused"_qs, 422);
    }
};

/// A message data source that starts conversations without sending anything.
class FakeMessageDataSource final : public MessageDataSource {
public:
    FakeMessageDataSource()
        : MessageDataSource(nullptr)
    { }

    QCoro::Task<Conversation> startConversation(QString message, std::optional<QString> userId,
        ConversationType type, std::optional<QString> otherCompanyId) override
    {
        Q_UNUSED(userId);
        Q_UNUSED(type);
        calls.append(u"%1 -> %2"_qs.arg(message, otherCompanyId.value_or(QString())));
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        if (fails)
            throw AppException(u"refused"_qs, 422);
        Conversation conversation;
        // Failed calls are counted too, since they are recorded before the throw: after one
        // refusal the next conversation is "c2".
        conversation.id = u"c"_qs + QString::number(calls.size());
        co_return conversation;
    }

    QStringList calls;
    bool fails = false;
};

} // namespace companystatetest

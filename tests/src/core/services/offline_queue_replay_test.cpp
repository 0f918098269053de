// The offline queue carried out in order across a restart: what the backend hears, what stays
// queued, what is refused and told, and a server's fault tried again until it goes through.

#include "core/network/app_state_tracker.h"
#include "core/services/offline_sync_service.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QSet>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Kind = OperationOutcome::Kind;

namespace {

// A backend that is down until `up`, refuses the operations named in `refusing` and fails on
// those named in `failing`; it records what it carried out.
struct ScriptedBackend {
    bool up = false;
    QSet<QString> refusing;
    QSet<QString> failing;
    QStringList carriedOut;
    QStringList tried;

    OperationOutcome answer(const PendingOperation &operation)
    {
        const QString name = QString::fromStdString(operation.data.json()["name"]);
        if (!up)
            return { Kind::Waiting, {} };
        tried.append(name);
        if (refusing.contains(name))
            return { Kind::Refused, u"Not allowed: "_s + name };
        if (failing.contains(name))
            return { Kind::Failed, u"Server error"_s };
        carriedOut.append(name);
        return {};
    }
};

struct ReplayCase {
    const char *name;
    QStringList refusing;
    QStringList failing;
    int passesAfterRestart;
    QStringList carriedOut; // in the order the backend heard them
    QStringList stillQueued;
    QStringList told; // refused or given up, each with its reason
};

class OfflineQueueReplay : public testing::TestWithParam<ReplayCase> {
protected:
    std::unique_ptr<OfflineSyncService> start(
        std::chrono::milliseconds retryDelay = OfflineSyncService::kRetryDelay)
    {
        auto service = std::make_unique<OfflineSyncService>(
            nullptr, source, appState, OfflineSyncService::kSyncInterval, retryDelay);
        service->registerExecutor(u"activity.pause"_s, executor());
        service->registerExecutor(u"activity.checklist-tick"_s, executor());
        service->registerExecutor(u"activity.notes"_s, executor());
        service->registerExecutor(u"activity.photo"_s, executor());
        QObject::connect(service.get(), &OfflineSyncService::operationRefused, service.get(),
            [this](const PendingOperation &operation, const QString &message) {
                told.append(QString::fromStdString(operation.data.json()["name"]) + u" ("_s
                    + message + u")"_s);
            });
        return service;
    }

    OperationExecutor executor()
    {
        return [this](PendingOperation operation) -> QCoro::Task<OperationOutcome> {
            co_return backend.answer(operation);
        };
    }

    static PendingOperation operation(const QString &type, const QString &name, int second)
    {
        return { .id = name,
            .type = type,
            .data = OpaqueJson(nlohmann::ordered_json { { "name", name.toStdString() } }),
            .createdAt = DateTime::fromMicrosecondsSinceEpoch(second * 1'000'000LL, true) };
    }

    static QStringList names(const QList<PendingOperation> &queue)
    {
        QStringList all;
        for (const PendingOperation &each : queue)
            all.append(each.id);
        return all;
    }

    testsupport::TemporaryDataFolder folder;
    std::shared_ptr<prefs::Preferences> preferences
        = std::make_shared<prefs::Preferences>(folder.filePath(u"preferences.ini"_s));
    std::shared_ptr<PreferencesSource> source = std::make_shared<PreferencesSource>(
        [this]() -> prefs::Preferences & { return *preferences; });
    std::shared_ptr<AppStateTracker> appState = std::make_shared<AppStateTracker>();
    ScriptedBackend backend;
    QStringList told;
};

TEST_P(OfflineQueueReplay, IsCarriedOutInOrderAfterARestart)
{
    const ReplayCase &c = GetParam();
    {
        const auto service = start();
        service->enqueue(operation(u"activity.pause"_s, u"pause"_s, 1));
        service->enqueue(operation(u"activity.checklist-tick"_s, u"tick"_s, 2));
        service->enqueue(operation(u"activity.notes"_s, u"note"_s, 3));
        service->enqueue(operation(u"activity.photo"_s, u"photo"_s, 4));
        // While the backend is down a pass sends nothing and keeps everything.
        service->syncNow();
        EXPECT_TRUE(backend.carriedOut.isEmpty());
        EXPECT_EQ(names(service->pendingOperations()),
            QStringList({ u"pause"_s, u"tick"_s, u"note"_s, u"photo"_s }));
    }
    // The application closed; the next run finds the queue where it was.
    preferences = std::make_shared<prefs::Preferences>(folder.filePath(u"preferences.ini"_s));
    backend.up = true;
    backend.refusing = QSet<QString>(c.refusing.begin(), c.refusing.end());
    backend.failing = QSet<QString>(c.failing.begin(), c.failing.end());
    const auto service = start();
    for (int pass = 0; pass < c.passesAfterRestart; ++pass)
        service->syncNow();

    EXPECT_EQ(backend.carriedOut, c.carriedOut);
    EXPECT_EQ(names(service->pendingOperations()), c.stillQueued);
    EXPECT_EQ(told, c.told);
}

INSTANTIATE_TEST_SUITE_P(Cases, OfflineQueueReplay,
    testing::Values(ReplayCase { "everythingArrivesOnceInOrder", {}, {}, 2,
                        { u"pause"_s, u"tick"_s, u"note"_s, u"photo"_s }, {}, {} },
        ReplayCase { "aRefusalIsToldAndTheRestGoOn", { u"tick"_s }, {}, 1,
            { u"pause"_s, u"note"_s, u"photo"_s }, {}, { u"tick (Not allowed: tick)"_s } },
        ReplayCase { "aServerFaultHoldsWhatFollowsIt", {}, { u"tick"_s }, 1, { u"pause"_s },
            { u"tick"_s, u"note"_s, u"photo"_s }, {} },
        ReplayCase { "aFaultIsNeverGivenUpHoweverOftenAsked", {}, { u"tick"_s }, 4, { u"pause"_s },
            { u"tick"_s, u"note"_s, u"photo"_s }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(OfflineQueueReplay, AnOperationAddedDuringAPassIsKept)
{
    const auto service = start();
    backend.up = true;
    service->enqueue(operation(u"activity.pause"_s, u"pause"_s, 1));
    // The executor adds a step while the pass is carrying the first one out.
    bool added = false;
    service->registerExecutor(
        u"activity.pause"_s, [&](PendingOperation each) -> QCoro::Task<OperationOutcome> {
            if (!added) {
                added = true;
                service->enqueue(operation(u"activity.notes"_s, u"note"_s, 2));
            }
            co_return backend.answer(each);
        });
    service->syncNow();
    EXPECT_EQ(backend.carriedOut, QStringList({ u"pause"_s, u"note"_s }));
    EXPECT_TRUE(service->pendingOperations().isEmpty());
}

TEST_F(OfflineQueueReplay, AnOperationWithoutAStepStaysQueuedAndDoesNotHoldTheOthers)
{
    const auto service = start();
    backend.up = true;
    service->enqueue(operation(u"note"_s, u"unknown"_s, 1));
    service->enqueue(operation(u"activity.pause"_s, u"pause"_s, 2));
    service->syncNow();
    EXPECT_EQ(backend.carriedOut, QStringList({ u"pause"_s }));
    EXPECT_EQ(names(service->pendingOperations()), QStringList({ u"unknown"_s }));
}

} // namespace

// A fault of the server's holds the step and those after it; a request in the wait runs no try,
// and the pass that comes by itself after the wait sends them in order once the server is well.
TEST_F(OfflineQueueReplay, AServerFaultIsTriedAgainByItselfAfterAWait)
{
    const auto service = start(std::chrono::milliseconds(1));
    service->enqueue(operation(u"activity.pause"_s, u"pause"_s, 1));
    service->enqueue(operation(u"activity.checklist-tick"_s, u"tick"_s, 2));
    service->enqueue(operation(u"activity.notes"_s, u"note"_s, 3));
    backend.up = true;
    backend.failing = { u"tick"_s };
    service->syncNow();
    service->syncNow();
    EXPECT_EQ(backend.tried, QStringList({ u"pause"_s, u"tick"_s }));
    EXPECT_EQ(names(service->pendingOperations()), QStringList({ u"tick"_s, u"note"_s }));

    backend.failing.clear();
    ASSERT_TRUE(testsupport::waitUntil([&] { return service->pendingOperations().isEmpty(); }));
    EXPECT_EQ(backend.carriedOut, QStringList({ u"pause"_s, u"tick"_s, u"note"_s }));
    EXPECT_TRUE(told.isEmpty());
}

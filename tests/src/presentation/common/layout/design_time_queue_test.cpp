/*
 * Runs the design time queue on a preferences file in a temporary folder, with the sending and the
 * signed-in user supplied by the fixture. Added windows are stored first and sent in order for
 * whoever is signed in. With no user they just stay stored, which the tests use to fill the queue.
 * Setting refuse makes a send throw; tried and sent then show which windows were attempted and
 * which went through.
 */
#include "presentation/common/layout/design_time_queue.h"

#include "core/errors/app_exception.h"
#include "core/storage/preferences_source.h"

#include "support/case_call.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "prefs/preferences.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// The number goes into both the session id and the start, so windowOf(1) is "s1" and no two
// numbers give the same window.
DesignTimeWindow windowOf(int n, const QString &user = u"u1"_s)
{
    return { .projectId = u"p1"_s,
        .userId = user,
        .clientSessionId = u"s"_s + QString::number(n),
        .startedAt = DateTime::fromMicrosecondsSinceEpoch(1'773'000'000'000'000 + n, true),
        .seconds = 120 };
}

class DesignTimeQueueTest : public testing::Test {
protected:
    DesignTimeQueueTest()
    {
        // The callbacks read the fixture's members when they are called, so a test can change the
        // user or the refusal without building a new queue.
        queue = std::make_unique<DesignTimeQueue>(
            DesignTimeQueue::Ports { .send = [this](DesignTimeWindow window) -> QCoro::Task<void> {
                                        // Noted before a refusal can throw, so tried holds refused
                                        // windows too, while sent gets only those that passed.
                                        tried.append(window.clientSessionId);
                                        if (refuse)
                                            refuse();
                                        sent.append(window.clientSessionId);
                                        co_return;
                                    },
                .userId = [this] { return user; },
                .prefs = prefs });
    }

    [[nodiscard]] QStringList storedIds() const
    {
        QStringList ids;
        for (const DesignTimeWindow &window : queue->stored())
            ids.append(window.clientSessionId);
        return ids;
    }

    // The folder comes before the preferences file inside it, and the queue last: destruction runs
    // backwards, so the queue goes while all that its callbacks use still exists.
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences store { folder.filePath(u"prefs.ini"_s) };
    std::shared_ptr<PreferencesSource> prefs
        = std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & { return store; });
    std::optional<QString> user = u"u1"_s;
    std::function<void()> refuse;
    QStringList tried;
    QStringList sent;
    std::unique_ptr<DesignTimeQueue> queue;
};

TEST_F(DesignTimeQueueTest, EachRefusalIsKeptForLaterOrDroppedForGoodByItsKind)
{
    struct Case {
        const char *what;
        testsupport::CaseCall<void()> refuse;
        QStringList stored;
        QStringList tried;
    };
    // The inner lambda copies the code, since it is called long after the outer one has returned.
    // No code at all stands for a failed connection.
    const auto status = [](std::optional<int> code) {
        return [code] { throw AppException(u"refused"_s, code); };
    };
    // Two outcomes are told apart by what was tried. No connection, 401, 408, 429 and 503 keep the
    // window and stop the run, so only s1 is tried; 422, 404 and an ordinary exception drop it and
    // go on to s2.
    const Case cases[] {
        { "no connection: kept, the rest not tried", status(std::nullopt), { u"s1"_s, u"s2"_s },
            { u"s1"_s } },
        { "401", status(401), { u"s1"_s, u"s2"_s }, { u"s1"_s } },
        { "408", status(408), { u"s1"_s, u"s2"_s }, { u"s1"_s } },
        { "429", status(429), { u"s1"_s, u"s2"_s }, { u"s1"_s } },
        { "503", status(503), { u"s1"_s, u"s2"_s }, { u"s1"_s } },
        { "422: dropped, the next tried", status(422), {}, { u"s1"_s, u"s2"_s } },
        { "404", status(404), {}, { u"s1"_s, u"s2"_s } },
        { "not an API failure: dropped", [] { throw std::runtime_error("broken"); }, {},
            { u"s1"_s, u"s2"_s } },
        { "anything else thrown after one went: the sent one leaves, the refused one stays",
            [this] {
                // The window is noted in tried before this runs, so s1 passes at size 1 and s2
                // fails at size 2. An int is no std::exception, so handlers for those do not see
                // it.
                if (tried.size() == 2)
                    throw 7;
            },
            { u"s2"_s }, { u"s1"_s, u"s2"_s } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        store.remove(DesignTimeQueue::kPendingKey);
        refuse = {};
        // Signed out while filling, so both windows are stored without an attempt to send them.
        user.reset();
        awaitTask(queue->add(windowOf(1)));
        awaitTask(queue->add(windowOf(2)));
        user = u"u1"_s;
        // Clears the attempts of the case before, which would also upset the last case's count of
        // two.
        tried.clear();
        refuse = c.refuse;
        awaitTask(queue->drain());
        EXPECT_EQ(storedIds(), c.stored);
        EXPECT_EQ(tried, c.tried);
    }
}

TEST_F(DesignTimeQueueTest, WindowsAreSentOnceWhenSomeoneIsSignedInAndOtherUsersWindowsStay)
{
    user.reset();
    awaitTask(queue->add(windowOf(1)));
    EXPECT_TRUE(sent.isEmpty());
    EXPECT_EQ(storedIds(), QStringList { u"s1"_s });
    user = u"u2"_s;
    // Adding sends at once when someone is signed in, but only that user's windows: s1 belongs to
    // u1 and waits for the drain below.
    awaitTask(queue->add(windowOf(2, u"u2"_s)));
    EXPECT_EQ(sent, QStringList { u"s2"_s });
    EXPECT_EQ(storedIds(), QStringList { u"s1"_s });
    user = u"u1"_s;
    awaitTask(queue->drain());
    EXPECT_EQ(sent, (QStringList { u"s2"_s, u"s1"_s }));
    // An empty queue leaves nothing behind in the store.
    EXPECT_FALSE(store.contains(DesignTimeQueue::kPendingKey));
}

TEST_F(DesignTimeQueueTest, TheQueueKeepsTheNewest500)
{
    user.reset();
    // The full queue is written to the store in one go, in the format the queue reads, instead of
    // through 500 adds.
    nlohmann::ordered_json full = nlohmann::ordered_json::array();
    for (int n = 1; n <= 500; ++n)
        full.push_back(windowOf(n).toJson());
    store.setString(DesignTimeQueue::kPendingKey, QString::fromStdString(full.dump()));
    ASSERT_EQ(queue->stored().size(), 500);
    // One more than the limit pushes out the oldest, s1, and leaves s2 to s501.
    awaitTask(queue->add(windowOf(501)));
    const QStringList ids = storedIds();
    ASSERT_EQ(ids.size(), 500);
    EXPECT_EQ(ids.first(), u"s2"_s);
    EXPECT_EQ(ids.last(), u"s501"_s);
}

TEST_F(DesignTimeQueueTest, AnUnreadableStoredQueueReadsAsEmptyAndIsReplacedAtTheNextWrite)
{
    // Three ways to be unreadable: no JSON at all, an object where an array is expected, and an
    // array whose entry has a start that is no date.
    for (const QString &text : { u"not json"_s, u"{\"a\":1}"_s,
             u"[{\"project_id\":\"p1\",\"user_id\":\"u1\",\"client_session_id\":\"s\","
             "\"started_at\":\"yesterday\",\"seconds\":5}]"_s }) {
        SCOPED_TRACE(text.toStdString());
        store.setString(DesignTimeQueue::kPendingKey, text);
        EXPECT_TRUE(queue->stored().isEmpty());
    }
    user.reset();
    // The last bad text is still in the store here; the add must replace it and leave s7 alone.
    awaitTask(queue->add(windowOf(7)));
    EXPECT_EQ(storedIds(), QStringList { u"s7"_s });
}

TEST_F(DesignTimeQueueTest, StepsAskedTogetherRunOneAfterAnother)
{
    user.reset();
    // All three are started before one is awaited. Each add has to read the stored list and write
    // it back longer, so if they overlapped, a later write could lose an earlier window; all three
    // in order show that they took turns.
    auto first = queue->add(windowOf(1));
    auto second = queue->add(windowOf(2));
    auto third = queue->add(windowOf(3));
    awaitTask(std::move(first));
    awaitTask(std::move(second));
    awaitTask(std::move(third));
    EXPECT_EQ(storedIds(), (QStringList { u"s1"_s, u"s2"_s, u"s3"_s }));
}

} // namespace

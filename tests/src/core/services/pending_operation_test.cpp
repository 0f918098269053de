/*
 * Checks the text form of the pending queue in both directions: a stored text is parsed, the kind
 * of outcome is compared, and a list that was read is written out again and compared character by
 * character. The cases tell apart text that is not valid, values of the wrong type and fields that
 * are absent.
 */
#include "core/services/pending_operation.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct QueueCase {
    const char *name;
    const char *stored;
    Outcome outcome;
    const char *rewritten; // the queue written back, when it reads
};

class PendingQueueText : public testing::TestWithParam<QueueCase> { };

TEST_P(PendingQueueText, ReadsAndWritesBackOrFailsAsAgreed)
{
    const QueueCase &c = GetParam();
    QList<PendingOperation> operations;
    EXPECT_EQ(
        outcomeOf([&] { operations = pendingOperationsFromText(QString::fromUtf8(c.stored)); }),
        c.outcome);
    // Failing cases leave `rewritten` null, and comparing a std::string with a null pointer is
    // undefined.
    if (c.outcome == Outcome::Value) {
        EXPECT_EQ(pendingOperationsToText(operations).toStdString(), c.rewritten);
    }
}

// "complete" keeps "z" before "a" inside data, so the order there is preserved, while the entry's
// own keys are written in a fixed order whatever order they came in. A retry count that is null or
// absent becomes 0. A time without a zone stays without one: "03:04:05.5" becomes "03:04:05.500",
// with no "Z" added.
INSTANTIATE_TEST_SUITE_P(Json, PendingQueueText,
    testing::Values(QueueCase { "empty", "[]", Outcome::Value, "[]" },
        QueueCase { "complete",
            R"([{"id":"1","type":"note","data":{"z":1,"a":[true]},"createdAt":"2024-01-02T03:04:05.000Z","retryCount":2}])",
            Outcome::Value,
            R"([{"id":"1","type":"note","data":{"z":1,"a":[true]},"createdAt":"2024-01-02T03:04:05.000Z","retryCount":2}])" },
        QueueCase { "retryCountAbsentIsZero_keysInOrder",
            R"([{"retryCount":null,"createdAt":"2024-01-02T03:04:05Z","data":{},"type":"t","id":"a"},{"id":"b","type":"t","data":{},"createdAt":"2024-01-02T03:04:05.5"}])",
            Outcome::Value,
            R"([{"id":"a","type":"t","data":{},"createdAt":"2024-01-02T03:04:05.000Z","retryCount":0},{"id":"b","type":"t","data":{},"createdAt":"2024-01-02T03:04:05.500","retryCount":0}])" },
        QueueCase { "createdAtNotADate",
            R"([{"id":"1","type":"t","data":{},"createdAt":"yesterday"}])", Outcome::Format },
        QueueCase { "dataNotAnObject",
            R"([{"id":"1","type":"t","data":[1],"createdAt":"2024-01-02"}])", Outcome::Type },
        QueueCase { "dataMissing", R"([{"id":"1","type":"t","createdAt":"2024-01-02"}])",
            Outcome::Missing },
        QueueCase {
            "idMissing", R"([{"type":"t","data":{},"createdAt":"2024-01-02"}])", Outcome::Missing },
        QueueCase { "retryCountReal",
            R"([{"id":"1","type":"t","data":{},"createdAt":"2024-01-02","retryCount":1.5}])",
            Outcome::Type },
        QueueCase { "entryNotAnObject", R"([3])", Outcome::Type },
        QueueCase { "notAList", R"({"id":"1"})", Outcome::Type },
        QueueCase { "notJson", "[{", Outcome::Format }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

#include "data/models/calendar/task_comment.h"

#include "core/utils/json/json_failures.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace taskcommenttest {

TEST(TaskRecords, ReadWhatTheBackendSends)
{
    const TaskComment comment = TaskComment::fromJson(
        { { "id", "k1" }, { "task_id", "t1" }, { "created_at", "yesterday" },
            { "user", { { "name", "Ana" } } }, { "mentioned_user_ids", { 7, "u2" } } });
    EXPECT_EQ(comment.createdAt, std::nullopt);
    EXPECT_EQ(comment.name(), u"Ana"_s);
    EXPECT_EQ(comment.avatar(), std::nullopt);
    EXPECT_EQ(comment.mentionedUserIds, (QStringList { u"7"_s, u"u2"_s }));
    EXPECT_EQ(comment.body, QString());
    EXPECT_THROW(TaskComment::fromJson({ { "task_id", "t1" } }), JsonReadError);
    EXPECT_THROW(TaskComment::fromJson({ { "id", "k" }, { "task_id", "t" }, { "user", "Ana" } }),
        JsonReadError);

    EXPECT_EQ(TaskStats::fromJson({ { "overdue", 2.0 }, { "total", 5 } }).overdue, 2);
    EXPECT_THROW(TaskStats::fromJson({ { "pending", "3" } }), JsonReadError);
}

} // namespace taskcommenttest

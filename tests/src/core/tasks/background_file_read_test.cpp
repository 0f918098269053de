#include "core/tasks/background_file_read.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace backgroundfilereadtest {

TEST(BackgroundFileRead, ReadsTheWholeFileAndTellsHowFarItGot)
{
    const testsupport::TemporaryDataFolder folder;
    QByteArray content(3 * 1024 * 1024 + 17, 'x');
    content[0] = 'a';
    content[content.size() - 1] = 'z';
    const QString path = folder.write(u"plan.pdf"_s, content);

    QList<int> told;
    const std::optional<QByteArray> read = testsupport::awaitTask(
        readFileInBackground(path, [&told](int percent) { told.append(percent); }));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, content);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(std::is_sorted(told.cbegin(), told.cend()));
    EXPECT_EQ(told.last(), 100);
}

TEST(BackgroundFileRead, AFileThatCannotBeOpenedGivesNothing)
{
    const testsupport::TemporaryDataFolder folder;
    EXPECT_EQ(
        testsupport::awaitTask(readFileInBackground(folder.filePath(u"gone.pdf"_s))), std::nullopt);
}

} // namespace backgroundfilereadtest

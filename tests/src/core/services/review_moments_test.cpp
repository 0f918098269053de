#include "core/services/app_review_provider.h"
#include "core/services/app_review_service.h"

#include "../providers/scratch_container.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reviewmomentstest {

// A count runs on the next turn of the event loop, when the container and the scratch store
// that gave its preferences may be gone: it still reaches the store it was taken with.
TEST(ReviewMoments, ACountLeftForLaterOutlivesTheContainerAndStoreThatGaveIt)
{
    std::shared_ptr<PreferencesSource> kept;
    {
        providertest::ScratchContainer scratch;
        kept = scratch.preferences.source();
        const auto paying = state::provider([](state::Ref &ref) {
            ReviewMoments(ref).depositPaid(u"q1"_s);
            return 1;
        });
        scratch.container.read(paying);
    }
    testsupport::runQueuedWork();
    EXPECT_EQ(kept->open()
                  .getStringList(QString::fromLatin1(AppReviewService::kPaidQuoteIdsKey))
                  .value_or(QStringList()),
        QStringList { u"q1"_s });
}

} // namespace reviewmomentstest

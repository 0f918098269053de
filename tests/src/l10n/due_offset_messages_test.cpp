/*
 * Checks the short label for an offset in days from a due date in three languages, calling it
 * through a bound function. Zero names the due date itself, a negative offset counts days before
 * it and a positive one days after it.
 */
#include "l10n/app_localizations.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace dueoffsetmessagestest {

struct DueOffsetCase {
    qint64 offset;
    const char *english;
    const char *portuguese;
    const char *spanish;
};

class DueOffsetMessages : public testing::TestWithParam<DueOffsetCase> { };

// The settings screen labels each offset it offers through the message bound to the catalogue.
TEST_P(DueOffsetMessages, NameTheDueDateOrTheDaysBeforeOrAfterIt)
{
    const DueOffsetCase &c = GetParam();
    // The order must match that of the expected texts below, since one index reads both.
    const QStringList languages { u"en"_s, u"pt"_s, u"es"_s };
    const char *expected[] { c.english, c.portuguese, c.spanish };
    for (int i = 0; i < 3; ++i) {
        const AppLocalizations l10n(languages[i], QString());
        // bind_front stores its own copy of l10n, leaving a callable that needs just the offset.
        const std::function<QString(qint64)> label
            = std::bind_front(&AppLocalizations::notifDueOffset, l10n);
        EXPECT_EQ(label(c.offset), QString::fromUtf8(expected[i])) << languages[i].toStdString();
    }
}

// The lowest qint64 is the edge case: its magnitude, 9223372036854775808, is one more than the
// type can hold, so negating it as a qint64 would overflow. The label must still show all its
// digits.
INSTANTIATE_TEST_SUITE_P(Offsets, DueOffsetMessages,
    testing::Values(DueOffsetCase { 0, "Due date", "No vencimento", "Al vencer" },
        DueOffsetCase { -3, "3d before", "3d antes", "3d antes" },
        DueOffsetCase { -1, "1d before", "1d antes", "1d antes" },
        DueOffsetCase { 1, "1d after", "1d depois", "1d después" },
        DueOffsetCase { 30, "30d after", "30d depois", "30d después" },
        DueOffsetCase { std::numeric_limits<qint64>::min(), "9223372036854775808d before",
            "9223372036854775808d antes", "9223372036854775808d antes" }));

} // namespace dueoffsetmessagestest

/*
 * Runs the three notice functions over one table of reconciliations, so that whether the notice
 * shows, whether all is set and the colour are pinned together for each state.
 */
#include "presentation/features/billing/invoice_editor/invoice_quickbooks_notice.h"

#include "core/theme/fixed_colors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace invoicequickbooksnoticetest {

// Makes a connected check whose rows agree with its counts: the warnings first, then the errors,
// and no row for an invoice in sync. check(1, 0, 1, true) gives one error row and one entry that
// QuickBooks alone has.
QbReconciliation check(qint64 inSync, qint64 warning, qint64 error, bool onlyInQuickBooks)
{
    QbReconciliation made;
    made.connected = true;
    made.counts.inSync = inSync;
    made.counts.warning = warning;
    made.counts.error = error;
    for (qint64 i = 0; i < warning + error; ++i) {
        QbReconciliationRow row;
        row.severity = i < warning ? u"warning"_s : u"error"_s;
        made.rows.append(row);
    }
    if (onlyInQuickBooks)
        made.quickbooksOnly.append(QbOnlyRow { .qbEntity = u"Estimate"_s });
    return made;
}

struct NoticeCase {
    const char *name;
    QbReconciliation check;
    bool shown;
    bool allSet;
    QRgb tone;
};

TEST(InvoiceQuickBooksNotice, ShowsWhatIsOutOfStepInItsTone)
{
    // Three invoices in sync would show the notice, as two do in the first case; the cleared flag
    // alone hides it, while all set stays true and the tone stays that of a check in step.
    QbReconciliation notConnected = check(3, 0, 0, false);
    notConnected.connected = false;
    QbReconciliation unreachable = check(2, 0, 0, false);
    unreachable.quickbooksUnreachable = true;
    const NoticeCase cases[] = {
        { "all in step", check(2, 0, 0, false), true, true, fixedcolors::kForest },
        { "only in QuickBooks", check(0, 0, 0, true), true, false, fixedcolors::kUmber },
        { "an error", check(1, 0, 1, true), true, false, fixedcolors::kBrick },
        { "a warning", check(1, 1, 0, false), true, false, fixedcolors::kUmber },
        { "nothing compared", check(0, 0, 0, false), false, true, fixedcolors::kForest },
        { "not connected", notConnected, false, true, fixedcolors::kForest },
        { "unreachable", unreachable, true, false, fixedcolors::kUmber },
    };
    for (const NoticeCase &c : cases) {
        EXPECT_EQ(invoiceQuickBooksNoticeShown(c.check), c.shown) << c.name;
        EXPECT_EQ(invoiceQuickBooksAllSet(c.check), c.allSet) << c.name;
        EXPECT_EQ(invoiceQuickBooksStatusColor(c.check), QColor(c.tone)) << c.name;
    }
}

} // namespace invoicequickbooksnoticetest

#include "quote_page_fixture.h"

#include "core/network/backend_resources.h"

#include "support/sent_request_log.h"

#include "state/readers.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace quotedetailscreentest {

namespace {

QString describe(const QList<testsupport::SentRequestLog::Sent> &requests)
{
    QStringList lines;
    for (const auto &request : requests)
        lines.append(QString::fromLatin1(request.method) + u' ' + request.encodedPath);
    return lines.join(u'\n');
}

} // namespace

// The page's own readers reload through the change notice the update sends; a second read of
// the quote after it (the page asking again for what it already waited for) is the fault.
TEST_F(QuoteDetailScreens, ADiscountIsOneWriteAfterWhichEachReaderReloadsOnce)
{
    const auto log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    const QStringList shownResources { backendresource::quotes, backendresource::payments };
    openQuote();
    testsupport::awaitTask(state::readersSettled(container, shownResources));

    click(u"quoteEditDiscount"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return shown<QWidget>(u"quoteDiscountDialog"_s); }));
    auto *value = shown<ui::TextField>(u"quoteDiscountValue"_s);
    value->lineEdit()->selectAll();
    QTest::keyClicks(value->lineEdit(), u"12.5"_s);
    const qsizetype before = log->sent.size();
    // The client answers a read made within half a second of the same one from memory; the
    // clock moves past that with each new quote, so that a second read reaches the log.
    auto forgetting = container.listen(quoteDetailProvider(quoteId),
        [this](const auto &, const auto &) { clock->moveAhead(1000); });
    click(u"quoteDiscountSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"Discount updated"_s; }));
    // A read asked for by then has gone out once the quote is no longer loading.
    container.settle();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return !container.read(quoteDetailProvider(quoteId)).isLoading(); }));

    const QList<testsupport::SentRequestLog::Sent> after = log->sent.mid(before);
    const QString quotePath = u"/api/v1/quotes/"_s + quoteId;
    QMap<QString, int> reads;
    QStringList writes;
    for (const auto &request : after) {
        if (request.method == "GET")
            ++reads[request.encodedPath];
        else
            writes.append(QString::fromLatin1(request.method) + u' ' + request.encodedPath);
    }
    const std::string sent = describe(after).toStdString();
    RecordProperty("requests", sent);
    EXPECT_EQ(writes, QStringList { u"PUT "_s + quotePath }) << sent;
    EXPECT_EQ(reads.value(quotePath), 1) << sent;
    for (auto read = reads.cbegin(); read != reads.cend(); ++read)
        EXPECT_EQ(read.value(), 1) << read.key().toStdString() << '\n' << sent;
}

} // namespace quotedetailscreentest

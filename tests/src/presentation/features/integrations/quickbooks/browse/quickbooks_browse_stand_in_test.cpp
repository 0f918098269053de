#include "core/providers/dio_provider.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/integrations/quickbooks/browse/cards/browse_record_card.h"

#include "../quickbooks_screen_fixture.h"

#include "support/sent_request_log.h"

#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbooksbrowsestandintest {

using testsupport::waitUntil;

// The browse page against the stand-in's pretend QuickBooks company, with the owner of a new
// shop signed in and connected through the consent page.
class QuickBooksBrowseStandInTest : public quickbookstest::QuickBooksScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        ASSERT_NO_FATAL_FAILURE(connectQuickBooks());
        log = testsupport::SentRequestLog::attachTo(*container.read(dioProvider));
        open(routeids::quickbooksBrowse.path.toString(), QLocale(QLocale::English), { 1280, 720 });
    }

    /// The cards of the list shown now; none while a page loads.
    [[nodiscard]] QList<BrowseRecordCard *> cards() const
    {
        auto *area = window->findChild<HolderArea *>();
        QWidget *list = area ? area->content() : nullptr;
        return list ? list->findChildren<BrowseRecordCard *>() : QList<BrowseRecordCard *>();
    }

    [[nodiscard]] QStringList titles() const
    {
        QStringList shown;
        for (auto *card : cards())
            if (auto *title = card->findChild<QLabel *>(u"browseCardTitle"_s))
                shown.append(title->toolTip());
        return shown;
    }

    [[nodiscard]] QString pageLine() const
    {
        auto *label = window->findChild<QLabel *>(u"quickBooksBrowsePageOfPages"_s);
        return label && label->isVisible() ? label->text() : QString();
    }

    [[nodiscard]] qsizetype browseReads() const
    {
        return std::count_if(log->sent.begin(), log->sent.end(), [](const auto &sent) {
            return sent.encodedPath == u"/api/v1/quickbooks/browse/customers"_s;
        });
    }

    void click(const QString &name)
    {
        auto *button = window->findChild<QAbstractButton *>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    std::shared_ptr<testsupport::SentRequestLog> log;
};

TEST_F(QuickBooksBrowseStandInTest, PagesSearchesAndFiltersTheCustomers)
{
    // The list builds the cards near its view only.
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    ASSERT_TRUE(pageLine().startsWith(u"Page 1 of 3 • "_s)) << pageLine().toStdString();
    const QStringList first = titles();

    click(u"browsePage_2"_s);
    ASSERT_TRUE(waitUntil([this] { return pageLine().startsWith(u"Page 2 of 3"_s); }));
    ASSERT_TRUE(waitUntil([&] { return !titles().isEmpty() && titles() != first; }));
    click(u"browsePage_1"_s);
    ASSERT_TRUE(waitUntil([&] { return titles().value(0) == first.first(); }));
    EXPECT_EQ(browseReads(), 2);

    // A customer's own name finds it.
    const QString wanted = first.at(1);
    auto *field = window->findChild<ui::TextField *>(u"quickBooksBrowseSearch"_s);
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field->lineEdit(), wanted);
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] {
        return titles().contains(wanted) && pageLine().startsWith(u"Page 1 of 1 • "_s);
    })) << titles().join(u", "_s).toStdString();

    field->setText(QString());
    click(u"quickBooksBrowseFilter_inactive"_s);
    ASSERT_TRUE(waitUntil([&] { return browseReads() == 4 && !titles().isEmpty(); }));
    for (auto *card : cards()) {
        auto *chip = card->findChild<QWidget *>(u"browseCardChip"_s);
        EXPECT_NE(chip, nullptr) << "an active customer among the inactive";
    }
}

TEST_F(QuickBooksBrowseStandInTest, ImportingACustomerMakesItsClientAndShowsItLinked)
{
    ASSERT_TRUE(waitUntil([this] { return titles().size() >= 3; }));
    BrowseRecordCard *card = nullptr;
    QString name;
    for (auto *each : cards()) {
        if (auto *import = each->findChild<QAbstractButton *>(u"browseImportCustomer"_s)) {
            card = each;
            name = each->findChild<QLabel *>(u"browseCardTitle"_s)->toolTip();
            break;
        }
    }
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(
        card->findChild<QAbstractButton *>(u"browseImportCustomer"_s), Qt::LeftButton);
    ASSERT_TRUE(waitForNoticeContaining(u"Customer imported successfully"_s))
        << notice().toStdString();

    // The page is read again: the customer now stands linked to the client made of it.
    ASSERT_TRUE(waitUntil([&] {
        for (auto *each : cards()) {
            auto *title = each->findChild<QLabel *>(u"browseCardTitle"_s);
            if (title && title->toolTip() == name)
                return each->findChild<QAbstractButton *>(u"browseUnlinkCustomer"_s) != nullptr;
        }
        return false;
    }));
    const auto clients
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/clients"_s)).data;
    EXPECT_NE(clients.dump().find(name.toStdString()), std::string::npos);
}

} // namespace quickbooksbrowsestandintest

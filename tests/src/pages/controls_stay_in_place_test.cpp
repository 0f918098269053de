// What a user does on a page leaves the page's controls where they stand: the control under the
// pointer is still under it once the typing, the save or the dialog is over, so that the next
// click or the next text lands where the user aims. Each page is opened through its route
// against the backend stand-in, in a window of 1280 by 800.

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/quotes/pdf/live_pdf_preview.h"
#include "presentation/common/quotes/pdf/pdf_export_options_dialog.h"
#include "presentation/common/session/auth_provider.h"

#include "../presentation/features/auth/screens/auth_screen_fixture.h"

#include "support/printers.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "http/client.h"
#include "http/interceptor.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/tooltip.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace controlsinplacetest {

using authtest::Json;
using testsupport::waitUntil;

class ControlsInPlace;

struct PlaceCase {
    const char *name;
    /// Stores what the page shows and gives its location.
    QString (*location)(ControlsInPlace &test);
    /// A piece of the page that shows once the page has read what it shows.
    const char *loaded;
    /// Brings the page to where the user works on it: what the user typed before, the part of
    /// the page scrolled into view.
    void (*prepare)(ControlsInPlace &test);
    /// The control the pointer rests on while the user acts.
    const char *pointed;
    /// What the user does; it returns once the page has answered.
    void (*act)(ControlsInPlace &test);
};

void PrintTo(const PlaceCase &c, std::ostream *out)
{
    *out << c.name;
}

/// Counts the requests of a client that have not been answered yet.
class OpenRequests : public http::Interceptor {
public:
    QCoro::Task<http::RequestStep> onRequest(http::RequestOptions options) override
    {
        ++open;
        co_return http::RequestStep::next(std::move(options));
    }
    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override
    {
        --open;
        co_return http::ResponseStep::next(std::move(response));
    }
    QCoro::Task<http::FailureStep> onError(http::Failure failure) override
    {
        --open;
        co_return http::FailureStep::next(std::move(failure));
    }

    int open = 0;
};

class ControlsInPlace : public authtest::AuthScreenTest {
public:
    using AuthScreenTest::container;
    using AuthScreenTest::notice;
    using AuthScreenTest::postedId;

    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        container.read(httpClientProvider)->addInterceptor(requests);
    }

    // The page goes while its state lives, and what it sends on its way out (the edits a page
    // saves as it closes) is answered before the next test starts.
    void TearDown() override
    {
        delete window;
        EXPECT_TRUE(waitUntil([&] {
            testsupport::runQueuedWork();
            return requests->open == 0;
        }));
        testsupport::runQueuedWork();
    }

    std::shared_ptr<OpenRequests> requests = std::make_shared<OpenRequests>();
    QString orderId;

    QWidget *shownNamed(const QString &name) const
    {
        for (QWidget *each : QApplication::allWidgets()) {
            if (each->objectName() == name && each->isVisible())
                return each;
        }
        return nullptr;
    }

    QWidget *awaitNamed(const char *name) const
    {
        QWidget *found = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (found = shownNamed(QString::fromLatin1(name))); }))
            << name;
        return found;
    }

    /// Lets the window and whatever stands over it come to rest: the work queued, the layouts
    /// asked for and the animations at their end.
    void settle() const
    {
        testsupport::runQueuedWork();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                EXPECT_TRUE(testsupport::settleWindow(*top));
        }
        testsupport::runQueuedWork();
    }

    /// Clicks into the text field or box `name` and types `text` at its end, key by key.
    void typeInto(const char *name, const QString &text)
    {
        QWidget *field = awaitNamed(name);
        ASSERT_NE(field, nullptr);
        QWidget *edit = nullptr;
        if (auto *line = qobject_cast<ui::TextField *>(field))
            edit = line->lineEdit();
        else if (auto *area = qobject_cast<ui::TextArea *>(field))
            edit = area->textEdit();
        ASSERT_NE(edit, nullptr) << name;
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, 8));
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        for (const QChar key : text) {
            QTest::keyClicks(edit, QString(key));
            settle();
        }
    }

    void click(const char *name)
    {
        QWidget *target = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            return (target = shownNamed(QString::fromLatin1(name))) && target->isEnabled();
        })) << name;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    /// Scrolls the page area `scrollName` so that `name` stands inside its view.
    void scrollToShow(const char *scrollName, const char *name)
    {
        auto *scroll = qobject_cast<QScrollArea *>(awaitNamed(scrollName));
        QWidget *shown = awaitNamed(name);
        ASSERT_TRUE(scroll && shown) << scrollName << " " << name;
        settle();
        scroll->ensureWidgetVisible(shown, 0, 120);
        settle();
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    /// An order of a quote of a kitchen's lines, accepted with a deposit, paid in part several
    /// times: a page taller than the window.
    QString order()
    {
        post(u"/payment-methods/reset-defaults"_s, Json::object());
        const QString client = postedId(u"/clients"_s,
            Json { { "name", "Marta Lima" }, { "email", "marta@limahomes.example" } });
        const QString project = postedId(u"/projects"_s,
            Json { { "title", "Lima kitchen and pantry" }, { "client_id", client.toStdString() } });
        Json lines = Json::array();
        for (const auto &[name, qty, price] : { std::tuple { "Base cabinet B24", 6, 450.25 },
                 std::tuple { "Wall cabinet W3030", 4, 189.99 },
                 std::tuple { "Tall pantry T2484", 2, 1210.5 } }) {
            lines.push_back(Json { { "type", "product" }, { "name", name }, { "qty", qty },
                { "unit_price", price }, { "total", qty * price } });
        }
        const QString quote = postedId(u"/quotes"_s,
            Json { { "project_id", project.toStdString() }, { "client_id", client.toStdString() },
                { "name", "Kitchen" }, { "status", "sent" }, { "line_items", lines },
                { "currency", "USD" }, { "deposit_required", true },
                { "deposit_percentage", 30 } });
        post(u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object());
        const QString made = QString::fromStdString(
            post(u"/orders/from-quote/"_s + quote, Json { { "payment_terms", "net_30" } })["id"]
                .get<std::string>());
        const Json method
            = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/payment-methods"_s))
                  .data["data"][0]["id"];
        for (const double amount : { 412.35, 380.0, 275.4, 190.15 })
            post(u"/orders/"_s + made + u"/record-payment"_s,
                Json { { "amount", amount }, { "method", method } });
        return made;
    }
};

class StayUnderThePointer : public ControlsInPlace,
                            public testing::WithParamInterface<PlaceCase> { };

// The pointer rests on `pointed` while the user acts: afterwards the same control stands at the
// same place on the screen and is still the one under the pointer.
TEST_P(StayUnderThePointer, WhileTheUserActs)
{
    const PlaceCase &c = GetParam();
    open(c.location(*this), QLocale(QLocale::English), QSize(1280, 800));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_NE(awaitNamed(c.loaded), nullptr);
    settle();
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
    settle();
    QWidget *pointed = awaitNamed(c.pointed);
    ASSERT_NE(pointed, nullptr);
    const QPoint rest = pointed->mapToGlobal(QPoint(pointed->width() / 2, 12));
    QTest::mouseMove(pointed, pointed->mapFromGlobal(rest));
    ASSERT_NO_FATAL_FAILURE(c.act(*this));
    settle();

    QWidget *after = awaitNamed(c.pointed);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->mapToGlobal(QPoint(after->width() / 2, 12)), rest)
        << c.pointed << " moved from where the pointer rests";
    QWidget *under = after->window()->childAt(after->window()->mapFromGlobal(rest));
    while (under && under != after)
        under = under->parentWidget();
    EXPECT_EQ(under, after) << "the pointer rests on another control than " << c.pointed;
}

INSTANTIATE_TEST_SUITE_P(Pages, StayUnderThePointer,
    testing::Values(
        // The size and justification of the header's text come with its first character; the
        // footer below, where the user goes next, stays where it was.
        PlaceCase { "TypingTheHeadersCustomText",
            [](ControlsInPlace &) { return u"/settings/quote-pdf"_s; }, "customTextFooter",
            [](ControlsInPlace &test) {
                test.scrollToShow("quotePdfSettingsPanel", "customTextFooter");
            },
            "customTextFooter",
            [](ControlsInPlace &test) {
                test.typeInto("customTextHeaderCustom", u"License #4471"_s);
            } },
        // A new type is named in its dialog and saved; the user goes on to the project's name
        // while the type is made, and the type's chip and the line of what is chosen come
        // above it as the user types.
        PlaceCase { "AddingAProjectType", [](ControlsInPlace &) { return u"/projects/create"_s; },
            "projectFormTitleInput",
            [](ControlsInPlace &test) {
                test.typeInto("projectTypesInput", u"Butler's pantry"_s);
                test.click("projectTypesAdd");
                test.typeInto("projectTypeName", u" and wine wall"_s);
            },
            "projectFormTitleInput",
            [](ControlsInPlace &test) {
                test.click("projectTypeSave");
                test.typeInto("projectFormTitleInput", u"Ellis kitchen"_s);
                ASSERT_NE(test.awaitNamed("projectTypesSummary"), nullptr);
            } },
        // Saving the outgoing server leaves the pointer on the Save button it pressed.
        PlaceCase { "SavingTheOutgoingServer",
            [](ControlsInPlace &) { return u"/settings/email-template"_s; }, "mailServerCard",
            [](ControlsInPlace &test) {
                test.scrollToShow("emailLookEditor", "mailServerHost");
                test.typeInto("mailServerHost", u"smtp.oakmail.example"_s);
                test.typeInto("mailServerUsername", u"office"_s);
                test.typeInto("mailServerPassword", u"Oak Mail 771"_s);
                test.typeInto("mailServerFromEmail", u"office@oak.example"_s);
                test.typeInto("mailServerFromName", u"Oak Kitchens"_s);
                test.scrollToShow("emailLookEditor", "mailServerSave");
            },
            "mailServerSave",
            [](ControlsInPlace &test) {
                test.click("mailServerSave");
                ASSERT_TRUE(waitUntil([&] { return !test.notice().isEmpty(); }));
                EXPECT_EQ(test.notice(), u"Outgoing server saved"_s);
            } },
        // The order's document is made from the order read afresh, which a colleague changed
        // meanwhile; once its dialog is closed the order's page stands where the user had
        // scrolled it.
        PlaceCase { "ClosingTheOrdersDocument",
            [](ControlsInPlace &test) {
                test.orderId = test.order();
                return u"/orders/detail/"_s + test.orderId;
            },
            "orderPaymentsCard",
            [](ControlsInPlace &test) {
                test.scrollToShow("orderDetailScroll", "orderInformationCard");
                // As a colleague's app would: this page hears nothing of it.
                testsupport::awaitTask(test.container.read(apiClientProvider)
                                           ->patch(u"/orders/"_s + test.orderId,
                                               Json { { "notes", "Gate code 4471, side door" } }));
            },
            "orderInformationCard",
            [](ControlsInPlace &test) {
                bool closed = false;
                testsupport::whenShown<PdfExportOptionsDialog>([&](PdfExportOptionsDialog *dialog) {
                    LivePdfPreview *preview = dialog->preview();
                    EXPECT_TRUE(waitUntil(
                        [&] { return preview->bytes().has_value() && !preview->building(); },
                        std::chrono::seconds(60)));
                    test.settle();
                    dialog->reject();
                    closed = true;
                });
                test.click("orderExportPdfButton");

                ASSERT_TRUE(waitUntil([&] { return closed; }, std::chrono::seconds(60)));
                ASSERT_TRUE(waitUntil(
                    [] { return !testsupport::shownTopLevel<PdfExportOptionsDialog>(); }));
            } }),
    [](const testing::TestParamInfo<PlaceCase> &info) { return std::string(info.param.name); });

// The value of a size's slider shows over it while the pointer rests there; the page scrolled
// under a still pointer takes it down with the slider, where it would float over another row.
TEST_F(ControlsInPlace, ASlidersValueGoesWithTheSliderAsThePageScrolls)
{
    open(u"/settings/quote-pdf"_s, QLocale(QLocale::English), QSize(1280, 800));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_NE(awaitNamed("typographyHeaderSize"), nullptr);
    ASSERT_NO_FATAL_FAILURE(scrollToShow("quotePdfSettingsPanel", "typographyHeaderSize"));
    auto *slider = shownNamed(u"typographyHeaderSize"_s)->findChild<QWidget *>(u"fontSizeSlider"_s);
    ASSERT_NE(slider, nullptr);
    auto *value = slider->findChild<ui::Tooltip *>();
    ASSERT_NE(value, nullptr);
    QTest::mouseMove(slider, slider->rect().center());
    ASSERT_TRUE(waitUntil([&] { return value->isVisible(); }));

    QScrollBar *bar
        = qobject_cast<QScrollArea *>(shownNamed(u"quotePdfSettingsPanel"_s))->verticalScrollBar();
    bar->setValue(bar->value() + 120);
    settle();
    EXPECT_FALSE(value->isVisible());
}

} // namespace controlsinplacetest

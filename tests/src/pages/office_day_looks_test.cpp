// The pages of a shop's office day as a user sees them, in English and Portuguese, 1280 and 800
// wide, over a shop whose names are long (the company, a member, a project in its field
// measure): build/ui-renders/office-<page>-<width>-<language>-light.png and -dark.png, each read
// for texts that cannot be read.

#include "../presentation/features/auth/screens/auth_screen_fixture.h"

#include "core/navigation/push_page.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/text_lines.h"

#include "support/cut_labels.h"
#include "support/elided_texts.h"
#include "support/wait.h"
#include "support/wider_than_window.h"
#include "ui/buttons/segmented_button.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

using namespace Qt::StringLiterals;

namespace officelookstest {

using authtest::Json;
using testsupport::waitUntil;

// One run of a suite: the language goes to the page's locale, the saved settings and the picture
// names, the width to the window and the same names. The language is written with an underscore,
// as SetUp() compares it literally.
struct LookCase {
    const char *language; // the window's and the settings' language
    int width;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LookCase. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const LookCase &c, std::ostream *out)
{
    *out << c.language << ' ' << c.width;
}

// Fixture that fills a shop through the backend and holds the ids the tests build their locations
// from. googletest makes a new fixture for each test, so SetUp() runs again for every test and
// parameter, also for those of the derived OfficeDayTexts.
class OfficeDayLooks : public authtest::AuthScreenTest,
                       public testing::WithParamInterface<LookCase> {
protected:
    // The order of the calls follows the references between records: the account before its
    // client, the client before its project, the project before its quotes, and the accepted quote
    // before its deposit and order. Moving a step up would send an id that is still empty.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        const LookCase &c = GetParam();
        const QString company = container.read(authProvider).user->company->id;
        // QByteArrayView compares the characters. A plain == between the two char pointers would
        // compare addresses.
        const bool portuguese = QByteArrayView(c.language) == "pt_BR";
        const bool spanish = QByteArrayView(c.language) == "es_ES";
        put(u"/companies/"_s + company,
            Json { { "name", "Larkspur Cabinetry & Millwork Co." }, { "country", "US" } });
        // The company was changed by a direct request, past the auth provider, so the provider is
        // told to read the user again before a page is opened with it.
        testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
        // The user's language, as the preferences set it: the money and dates follow it.
        ASSERT_TRUE(waitUntil([&] { return container.read(userSettingsProvider).hasValue(); }));
        // The settings take the tag with a hyphen, unlike the underscore of the case. A language
        // that is neither Portuguese nor Spanish falls through to en-US, so a fourth language
        // needs a branch here.
        testsupport::awaitTask(container.notifier(userSettingsProvider)
                                   ->updateLocale(portuguese ? u"pt-BR"_s
                                           : spanish         ? u"es-ES"_s
                                                             : u"en-US"_s));
        const Json dana = addSignedInMember(u"Dana Whitfield-Ramirez"_s, u"dana@larkspur.com"_s);
        // The id may come as a string or as a number. For a string, dump() would keep the JSON
        // quotes and spoil the salesperson's id sent below, so the string is taken bare and dump()
        // serves the number.
        const std::string danaId = dana["data"]["user"]["id"].is_string()
            ? dana["data"]["user"]["id"].get<std::string>()
            : dana["data"]["user"]["id"].dump();
        post(u"/payment-methods/reset-defaults"_s, Json::object());

        // This account's id is kept for the client and for the account page. The second account is
        // there for its name alone, so its answer is dropped.
        account = id(post(u"/accounts"_s, Json { { "name", "Cedar Ridge Builders" } }));
        post(u"/accounts"_s, Json { { "name", "Birch Lane Homes" } });
        client = id(post(u"/clients"_s,
            Json { { "name", "Jordan Ellis-Montgomery" }, { "email", "jordan@cedarridge.com" },
                { "account_id", account.toStdString() } }));
        // The long title is deliberate test data: it puts the headers, lists and stage row under
        // pressure for width.
        project = id(post(u"/projects"_s,
            Json { { "title", "Ellis kitchen remodel and pantry built-ins" },
                { "client_id", client.toStdString() } }));
        // This stage's cell is the one the stages test waits for as stageCell_template.
        patch(u"/projects/"_s + project + u"/stage"_s, Json { { "stage", "template" } });
        Json lines = Json::array();
        // Two lines carry the same name with different quantities. With the pantry line the totals
        // sent are 2700, 900 and 569.97, together 4169.97 before the quote's ten percent discount.
        lines.push_back(line("Kitchen - Base cabinet B24", 6, 450));
        lines.push_back(line("Kitchen - Base cabinet B24", 2, 450));
        lines.push_back(line("Pantry - Wall cabinet W3030", 3, 189.99));
        // This quote stays a draft: the tests open it to edit it and to send it. Accepting it here
        // would change the state those pages start from, which is why a second quote takes the
        // path to an order.
        quote = id(post(u"/quotes"_s,
            Json { { "project_id", project.toStdString() }, { "name", "Kitchen" },
                { "status", "draft" }, { "line_items", lines }, { "payment_terms", "cash" },
                { "discount_type", "percentage" }, { "discount_value", 10 },
                { "salesperson_id", danaId } }));
        // The second quote goes from sent to accepted, then gets its deposit, then becomes an
        // order. Its id is local because no test opens it by location; it stands behind what the
        // lists show.
        const QString accepted = id(post(u"/quotes"_s,
            Json { { "project_id", project.toStdString() }, { "name", "Pantry" },
                { "status", "sent" }, { "line_items", lines }, { "payment_terms", "cash" } }));
        post(u"/quotes/"_s + accepted + u"/mark-accepted"_s, Json::object());
        post(u"/quotes/"_s + accepted + u"/record-deposit"_s,
            Json { { "payment_method", "cash" }, { "payment_date", "2027-01-03" },
                { "amount", 300 } });
        post(u"/orders/from-quote/"_s + accepted, Json::object());
        // The payment page and the invoice page are both opened with this id. The one line comes
        // to 12 times 180, or 2160.
        invoice = id(post(u"/invoices"_s,
            Json { { "status", "sent" }, { "currency", "USD" },
                { "client_id", client.toStdString() }, { "client_name", "Jordan Ellis-Montgomery" },
                { "project_id", project.toStdString() }, { "issue_date", "2027-01-03" },
                { "due_date", "2027-02-03" },
                { "line_items",
                    Json::array({ Json { { "description", "Kitchen - Shaker doors" },
                        { "quantity", 12 }, { "unit_price", 180 } } }) } }));
    }

    // Builds a product line whose total agrees with its quantity and price: 3 at 189.99 gives
    // 569.97. The total is sent along, so a change to one of the figures must go through here to
    // keep the three consistent.
    static Json line(const char *name, double qty, double price)
    {
        return Json { { "type", "product" }, { "name", name }, { "qty", qty },
            { "unit_price", price }, { "total", qty * price } };
    }

    // Waits for the request to finish and returns the record from inside the answer's "data"
    // envelope, which is what id() expects. put() and patch() wait likewise but drop the answer.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }
    void put(const QString &path, const Json &body)
    {
        testsupport::awaitTask(container.read(apiClientProvider)->put(path, body));
    }
    void patch(const QString &path, const Json &body)
    {
        testsupport::awaitTask(container.read(apiClientProvider)->patch(path, body));
    }
    // Takes the id in either JSON form: dump() gives 42 for a number and "a1" with its quotes for
    // a string, and removing the quotes leaves a1.
    static QString id(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    [[nodiscard]] QLocale locale() const
    {
        return QLocale(QString::fromLatin1(GetParam().language));
    }
    // The part that keeps the pictures of different cases from overwriting each other, such as
    // 1280-en_US. The test names join the same two values in the other order.
    [[nodiscard]] QString suffix() const
    {
        return u"%1-%2"_s.arg(GetParam().width).arg(QString::fromLatin1(GetParam().language));
    }

    // Searches below the test's window and skips hidden widgets, since a page may hold a hidden
    // widget of the same name. Returns null when none shows, which the waits rely on: they call it
    // again until it finds one.
    QWidget *shownNamed(const QString &name) const
    {
        for (QWidget *each : window->findChildren<QWidget *>(name))
            if (each->isVisible())
                return each;
        return nullptr;
    }

    /// Opens `location` and pictures it once `ready` (an object name) shows; no label on it, or
    /// on its part named `judged`, is cut.
    void picture(const QString &page, const QString &location, const QString &ready,
        const QString &judged = {})
    {
        // A failed ASSERT in this helper leaves the helper and not the test. As ThePagesOfTheDay
        // does not stop on it, one page that fails to show still lets the following pages be
        // pictured.
        open(location, locale(), QSize(GetParam().width, 900));
        ASSERT_TRUE(waitUntil([&] { return shownNamed(ready) != nullptr; }))
            << page.toStdString() << " " << location.toStdString();
        // The queued work runs first because it may still change the layout or start an animation;
        // then the animations are brought to their end, so that the picture does not catch a page
        // halfway.
        testsupport::runQueuedWork();
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(u"office-"_s + page + u'-' + suffix());
        // Without a part to judge, the whole window is searched for cut labels. The picture shows
        // the whole window in both cases.
        QWidget *part = judged.isEmpty() ? window.data() : shownNamed(judged);
        ASSERT_NE(part, nullptr) << judged.toStdString();
        // ADD_FAILURE does not stop the loop, so one run reports all the cut labels of the page.
        for (const QString &cut : testsupport::cutLabels(part))
            ADD_FAILURE() << page.toStdString() << ": " << cut.toStdString();
        // A narrower list gives up the width of its names, each alike.
        if (GetParam().width >= 1280) {
            for (const QString &cut : testsupport::elidedTableTexts(window, 24))
                ADD_FAILURE() << page.toStdString() << ": " << cut.toStdString();
        }
    }

    // Waits until the control both shows and is enabled, as a page may show a button before it can
    // be used. The pointer is looked up afresh at each try, because a page that rebuilds its
    // controls would leave an earlier one dangling.
    void click(const QString &name)
    {
        QWidget *target = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (target = shownNamed(name)) && target->isEnabled(); }))
            << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }

    QString account;
    QString client;
    QString project;
    QString quote;
    QString invoice;
};

TEST_P(OfficeDayLooks, ThePagesOfTheDay)
{
    // Only the hero part of the dashboard is judged for cut labels; the pages below are judged
    // whole.
    picture(u"dashboard"_s, u"/dashboard"_s, u"dashboardScreen"_s, u"dashboardHero"_s);
    picture(u"quotes"_s, u"/quotes"_s, u"quotesListScreen"_s);
    picture(u"orders"_s, u"/orders"_s, u"ordersListScreen"_s);
    picture(u"project"_s, u"/projects/detail/"_s + project, u"projectDetailScreen"_s);
    picture(u"quote"_s, u"/quotes/detail/"_s + quote, u"quoteHeaderCard"_s);
    picture(u"quote-form"_s, u"/quotes/edit/"_s + quote, u"quoteFormName"_s);
    picture(u"receipt"_s, u"/quick-payment"_s, u"quickPaymentScreen"_s);
    picture(u"record-payment"_s, u"/payment/"_s + invoice, u"paymentScreen"_s);
    picture(u"invoice"_s, u"/invoices/detail/"_s + invoice, u"invoiceStatusBadge"_s);
    picture(u"payments"_s, u"/payments"_s, u"paymentsListScreen"_s);
    picture(u"account"_s, u"/accounts/detail/"_s + account, u"accountAdditionalInfo"_s);
    picture(u"company"_s, u"/company/edit"_s, u"companyInfoCard"_s);
    picture(u"facility"_s, u"/settings/facilities/form"_s, u"facilityCode"_s);
    picture(u"activity-types"_s, u"/settings/activity-types"_s, u"activityTypesList"_s);
    picture(u"pdf-settings"_s, u"/settings/quote-pdf"_s, u"settingsScopeTitle"_s);
    picture(u"project-form"_s, u"/projects/create"_s, u"projectFormTitleInput"_s);
}

// The quote's send dialog on both its tabs, and the quote page's menu open.
TEST_P(OfficeDayLooks, TheQuotesSendDialogAndMenu)
{
    open(u"/quotes/detail/"_s + quote, locale(), QSize(GetParam().width, 900));
    // No wait is needed after open(): click() itself waits for the button to show and be enabled.
    click(u"quoteAction_sendToClient"_s);
    // The subject belongs to the tab the dialog opens on, so its showing means that tab is ready
    // to be pictured.
    ASSERT_TRUE(waitUntil([&] { return shownNamed(u"sendQuotePreviewSubject"_s); }));
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"office-send-dialog-"_s + suffix(), shownNamed(u"sendQuoteDialog"_s));
    QWidget *tabs = shownNamed(u"sendQuotePreviewTabs"_s);
    // The tabs are one widget, so a tab is chosen by position: three quarters along falls in the
    // right half. On a control 400 wide the click lands at 300.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(tabs->width() * 3 / 4, tabs->height() / 2));
    ASSERT_TRUE(waitUntil([&] { return shownNamed(u"sendQuotePdfPreview"_s); }));
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"office-send-dialog-pdf-"_s + suffix(), shownNamed(u"sendQuoteDialog"_s));
    click(u"sendQuoteCancel"_s);
    // The dialog has to be gone before the test ends, which also checks that Cancel closes it.
    ASSERT_TRUE(waitUntil([&] { return !shownNamed(u"sendQuoteDialog"_s); }));
}

// The quote editor's people, its salesperson's list open.
TEST_P(OfficeDayLooks, TheQuoteEditorsPeople)
{
    open(u"/quotes/edit/"_s + quote, locale(), QSize(GetParam().width, 900));
    QWidget *salesperson = nullptr;
    // The dropdown is looked up inside the salesperson's field, so that one of the same name
    // elsewhere on the page is not taken. The wait asks for the dropdown too, since the field can
    // show before it.
    ASSERT_TRUE(waitUntil([&] {
        salesperson = shownNamed(u"quoteFormSalesperson"_s);
        return salesperson && salesperson->findChild<QWidget *>(u"teamMemberDropdown"_s)
            && salesperson->findChild<QWidget *>(u"teamMemberDropdown"_s)->isVisible();
    }));
    QWidget *dropdown = salesperson->findChild<QWidget *>(u"teamMemberDropdown"_s);
    QTest::mouseClick(dropdown, Qt::LeftButton, {}, QPoint(dropdown->width() / 2, 28));
    testsupport::runQueuedWork();
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    // The list is drawn in the theme it opened in: pictured in that one alone.
    const QString file = u"office-quote-people-"_s + suffix() + u"-light.png"_s;
    EXPECT_TRUE(window->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(file)));
    // This picture is grabbed directly and not made by render(), so the check for unreadable texts
    // is called here by hand.
    const QStringList unreadable = testsupport::unreadableTexts(window);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
}

// The settings search for the import, in the language's own word, and a settings page reached
// from the home with its way back.
TEST_P(OfficeDayLooks, TheSettingsSearchAndAPageReachedFromIt)
{
    open(u"/settings"_s, locale(), QSize(GetParam().width, 900));
    ui::TextField *field = nullptr;
    // qobject_cast gives null for a null widget as well as for one of another type, so the wait
    // goes on until the real field shows.
    ASSERT_TRUE(waitUntil([&] {
        field = qobject_cast<ui::TextField *>(shownNamed(u"settingsSearchField"_s));
        return field != nullptr;
    }));
    field->lineEdit()->setFocus();
    const bool portuguese = QByteArrayView(GetParam().language) == "pt_BR";
    QTest::keyClicks(field->lineEdit(), portuguese ? u"importar"_s : u"import"_s);
    ASSERT_TRUE(waitUntil([&] { return shownNamed(u"settingsSearchResults"_s); }));
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"office-settings-search-"_s + suffix());

    // Pushed over the settings home and not opened as a location of its own, because the way back,
    // which the next line waits for, is part of what is pictured.
    pushPage(*appRouter, u"/settings/tax-rates"_s);
    ASSERT_TRUE(waitUntil([&] { return shownNamed(u"settingsBack"_s); }));
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"office-tax-rates-"_s + suffix());
}

// A button the project page rebuilds once it has done its work (the code generated) hands its
// focus on; the page stays where the user scrolled it and what it shows moves only by the
// header's new line.
TEST_P(OfficeDayLooks, TheProjectPageStaysWhereScrolledAfterAnActionOfItsOwn)
{
    open(u"/projects/detail/"_s + project, locale(), QSize(GetParam().width, 900));
    QScrollArea *scroll = nullptr;
    // The range must exceed 300 before the page is scrolled: a scroll bar clamps its value, so
    // with a maximum of 250 it would stop at 250 and the last check would fail for the wrong
    // reason. The notes card shows that the page's content has arrived.
    ASSERT_TRUE(waitUntil([&] {
        scroll = qobject_cast<QScrollArea *>(shownNamed(u"projectDetailScroll"_s));
        return scroll && scroll->verticalScrollBar()->maximum() > 300
            && shownNamed(u"projectCard_notes"_s);
    }));
    testsupport::runQueuedWork();
    scroll->verticalScrollBar()->setValue(300);
    QWidget *generate = shownNamed(u"projectHeaderGenerateCode"_s);
    ASSERT_NE(generate, nullptr);
    QTest::mouseClick(generate, Qt::LeftButton, {}, generate->rect().center());
    // The notice tells that the action has finished. From here on the page may have replaced the
    // button, so `generate` must not be used again.
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    testsupport::runQueuedWork();
    // Compared after the queued work has run, since a focus handed to another control could scroll
    // the page in a later event.
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 300);
}

// ---- texts that show whole ----

/// What of `part` shows cut: the labels and fields `cutLabels` finds, a segment's label ending in
/// an ellipsis, a field's text (its placeholder while empty) wider than its room.
QStringList cutTexts(QWidget *part)
{
    QStringList cut = testsupport::cutLabels(part);
    for (const ui::SegmentedButton *toggle : part->findChildren<ui::SegmentedButton *>()) {
        // Visibility is asked relative to `part`, so the answer does not depend on what lies above
        // it. A hidden toggle is skipped, as its labels need not have been fitted to a width.
        if (!toggle->isVisibleTo(part))
            continue;
        for (int index = 0; index < toggle->count(); ++index) {
            // The toggle reports the label as drawn, so a difference from the item's own label
            // means it was shortened.
            if (toggle->shownLabel(index) != toggle->item(index).label)
                cut << u"%1 shows \"%2\" as \"%3\""_s.arg(
                    toggle->objectName(), toggle->item(index).label, toggle->shownLabel(index));
        }
    }
    for (const QLineEdit *field : part->findChildren<QLineEdit *>()) {
        const QString shown = field->text().isEmpty() ? field->placeholderText() : field->text();
        if (!field->isVisibleTo(part) || shown.isEmpty())
            continue;
        // The option is filled by hand because QLineEdit keeps its own initStyleOption()
        // protected. initFrom() does not set the line width, so the frame is added here; without
        // it the style would report too much room.
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame() ? 1 : 0;
        const int room = field->style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                             .marginsRemoved(field->textMargins())
                             .width()
            - 4; // the field's own margin on each side of the text
        // One pixel of tolerance absorbs rounding in the font metrics. With 196 pixels of contents
        // and no text margins the room is 192, so a text of 193 passes and one of 194 is reported.
        if (QFontMetrics(field->font()).horizontalAdvance(shown) > room + 1)
            cut << u"%1 cuts \"%2\" (%3 wide)"_s
                       .arg(field->parentWidget() ? field->parentWidget()->objectName()
                                                  : field->objectName(),
                           shown)
                       .arg(field->width());
    }
    return cut;
}

// The same shop in the three languages, on a wide window and on a narrow one.
class OfficeDayTexts : public OfficeDayLooks {
protected:
    // Checks the texts of `part`, then the window's width and the part's place in it. `part` must
    // be the window or lie below it, as mapTo() requires. A null part ends this call alone, and
    // the test goes on to the next part.
    void expectWhole(const QString &page, QWidget *part)
    {
        ASSERT_NE(part, nullptr) << page.toStdString();
        for (const QString &cut : cutTexts(part))
            ADD_FAILURE() << page.toStdString() << ": " << cut.toStdString();
        // Nor does the page push the window wider, or reach past its side.
        EXPECT_EQ(window->width(), GetParam().width) << page.toStdString();
        const QRect shown(part->mapTo(window, QPoint()), part->size());
        // QRect::right() is the last column inside the rectangle: a part that starts at 300 and is
        // 980 wide ends at 1279 in a window of 1280.
        EXPECT_LE(shown.right(), window->width()) << page.toStdString();
        for (const QString &past : testsupport::cutAtTheirParentsEdges(part))
            ADD_FAILURE() << page.toStdString() << ": " << past.toStdString();
    }

    void waitFor(const QString &name)
    {
        // This ASSERT leaves only the helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE;
        // otherwise they would go on to use a widget that is not there.
        ASSERT_TRUE(waitUntil([&] { return shownNamed(name) != nullptr; })) << name.toStdString();
        testsupport::runQueuedWork();
        ASSERT_TRUE(testsupport::finishAnimations(*window));
    }
};

// The quote editor's people, the print settings' preview tabs, the send dialog's addresses and
// the project's stages show their texts whole.
TEST_P(OfficeDayTexts, NamesTabsAddressesAndStagesShowWhole)
{
    const QSize size(GetParam().width, 900);
    open(u"/quotes/edit/"_s + quote, locale(), size);
    ASSERT_NO_FATAL_FAILURE(waitFor(u"teamMemberDropdown"_s));
    render(u"texts-quote-people-"_s + suffix());
    expectWhole(u"salesperson"_s, shownNamed(u"quoteFormSalesperson"_s));
    expectWhole(u"project manager"_s, shownNamed(u"quoteFormManager"_s));
    expectWhole(u"totals bar"_s, shownNamed(u"quoteFormTotalsBar"_s));
    // The salesperson's list open: each member's name whole.
    QWidget *dropdown
        = shownNamed(u"quoteFormSalesperson"_s)->findChild<QWidget *>(u"teamMemberDropdown"_s);
    // The list is filled and shown after the click, hence the wait below.
    QTest::mouseClick(dropdown, Qt::LeftButton, {}, QPoint(dropdown->width() / 2, 28));
    QListWidget *list = nullptr;
    // The open list is recognised by being visible with more than one entry. The shop has at least
    // two members, the owner and the one added in SetUp(). If several lists match, the last one
    // found is taken.
    ASSERT_TRUE(waitUntil([&] {
        for (QListWidget *each : window->findChildren<QListWidget *>())
            if (each->isVisible() && each->count() > 1)
                list = each;
        return list != nullptr;
    }));
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    expectWhole(u"salesperson list"_s, list);
    // The list is dismissed before the next page opens, so that it does not stand over it.
    QTest::keyClick(list, Qt::Key_Escape);

    open(u"/settings/quote-pdf"_s, locale(), size);
    ASSERT_NO_FATAL_FAILURE(waitFor(u"settingsScopeTitle"_s));
    // Where the preview's tabs are not on the page itself, the button opens them in a dialog.
    // Testing for the toggle and not for a width keeps the test independent of where the layout
    // changes.
    if (!shownNamed(u"previewModeToggle"_s)) {
        click(u"quotePdfPreviewButton"_s);
        ASSERT_NO_FATAL_FAILURE(waitFor(u"quotePdfPreviewDialog"_s));
    }
    ASSERT_NO_FATAL_FAILURE(waitFor(u"previewModeToggle"_s));
    // The dialog's name finds nothing when the preview stands on the page, so render() then gets a
    // null part.
    render(u"texts-pdf-settings-"_s + suffix(), shownNamed(u"quotePdfPreviewDialog"_s));
    expectWhole(u"preview tabs"_s, shownNamed(u"previewModeToggle"_s)->parentWidget());

    // An address as long as a shop's clients have.
    put(u"/clients/"_s + client, Json { { "email", "jordan.ellis-montgomery@cedarridge.com" } });
    // Opened after the client's address has been changed, so that the dialog is filled with the
    // long one.
    open(u"/quotes/detail/"_s + quote, locale(), size);
    click(u"quoteAction_sendToClient"_s);
    ASSERT_NO_FATAL_FAILURE(waitFor(u"sendQuoteDialog"_s));
    render(u"texts-send-dialog-"_s + suffix(), shownNamed(u"sendQuoteDialog"_s));
    QWidget *recipient = shownNamed(u"sendQuoteRecipient"_s);
    ASSERT_NE(recipient, nullptr);
    // The parent is judged and not the recipient alone, so that what stands beside the address is
    // checked with it.
    expectWhole(u"send dialog"_s, recipient->parentWidget());
    click(u"sendQuoteCancel"_s);

    open(u"/projects/detail/"_s + project, locale(), size);
    ASSERT_NO_FATAL_FAILURE(waitFor(u"stageCell_template"_s));
    render(u"texts-project-stages-"_s + suffix());
    // A stage's name shows on two lines at most, in the current stage's bold, none cut.
    QFont bold = ui::theme().font(ui::theme().text.labelSmall);
    // All the names are measured in bold, the current one's form, so a name that passes here also
    // fits once its stage becomes the current one.
    bold.setBold(true);
    for (const QWidget *cell : window->findChildren<QWidget *>()) {
        if (!cell->objectName().startsWith(u"stageCell_"_s))
            continue;
        // Splits the name as the cell's width allows and joins the lines again with spaces. A name
        // on two lines gives itself back; one that lost a word or was shortened does not, and
        // fails.
        const QStringList lines
            = wholeWordTextLines(cell->accessibleName(), bold, cell->width(), 2);
        EXPECT_EQ(lines.join(u' '), cell->accessibleName()) << suffix().toStdString();
    }
}

// These cases run the tests of OfficeDayTexts alone: googletest ties an instantiation to the suite
// it names, so the tests of the base fixture are not repeated in Spanish or at 500.
INSTANTIATE_TEST_SUITE_P(Languages, OfficeDayTexts,
    testing::Values(LookCase { "en_US", 1280 }, LookCase { "en_US", 500 },
        LookCase { "pt_BR", 1280 }, LookCase { "pt_BR", 500 }, LookCase { "es_ES", 1280 },
        LookCase { "es_ES", 500 }),
    [](const auto &info) {
        // A test name may hold letters, digits and underscores, so the parts are joined by an
        // underscore, as in en_US_1280; the hyphen of suffix() would be refused. The first part is
        // made a std::string because two char pointers cannot be added.
        return std::string(info.param.language) + "_" + std::to_string(info.param.width);
    });

// Four cases for the five tests of OfficeDayLooks, twenty runs in all. The narrow width is 800
// here, which leaves out the check for shortened table texts in picture().
INSTANTIATE_TEST_SUITE_P(Widths, OfficeDayLooks,
    testing::Values(LookCase { "en_US", 1280 }, LookCase { "en_US", 800 },
        LookCase { "pt_BR", 1280 }, LookCase { "pt_BR", 800 }),
    [](const auto &info) {
        return std::string(info.param.language) + "_" + std::to_string(info.param.width);
    });

} // namespace officelookstest

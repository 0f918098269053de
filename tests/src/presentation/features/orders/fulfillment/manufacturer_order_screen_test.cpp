// The manufacturer order screen opened from the order page against the backend stand-in and
// used with the mouse; its pictures go to build/ui-renders/manufacturer-order-*.png.

#include "../../auth/screens/auth_screen_fixture.h"
#include "../../auth/screens/shop_measures.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"

#include "core/network/api_client.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/orders/fulfillment/manufacturer_order_form.h"
#include "presentation/features/orders/fulfillment/manufacturer_order_screen.h"
#include "presentation/features/orders/fulfillment/purchase_order_pdf.h"

#include "support/mail_file.h"
#include "support/outside_program.h"
#include "support/render_folder.h"
#include "support/smtp_sink.h"
#include "support/temporary_data_folder.h"
#include "support/when_shown.h"
#include "ui/buttons/segmented_button.h"
#include "ui/dropdown.h"
#include "ui/pickers/date_picker.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include "../../../../core/theme/app_theme_for_tests.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace manufacturerorderscreentest {

using authtest::Json;
using testsupport::waitUntil;
using testsupport::whenShown;

// The purchase order as an English user on Letter paper reads it, days written "Jan 4, 2027".
PurchaseOrderLook lookIn(const QLocale &locale, bool a4 = false)
{
    // The day formatter keeps its own copy of the locale, because the look is returned and used
    // after the argument `locale` is gone; a capture by reference would dangle. With an English
    // locale January 4, 2027 prints as "Jan 4, 2027", and another locale brings its own month
    // names to the same pattern.
    return { .l10n = AppLocalizations(locale),
        .day = [locale](QDate day) { return locale.toString(day, u"MMM d, yyyy"_s); },
        .a4 = a4 };
}

// Fixture of the tests below. Its helpers work on two sides: post() and the order makers write
// records straight through the API client, and manufacturerOrder() reads them back, while
// shownNamed(), appears() and click() find the page's widgets by object name. A test sets up its
// data on the first side, acts on the second and checks on both, so a page that shows a value it
// never stored fails.
class ManufacturerOrderTest : public authtest::AuthScreenTest {
protected:
    // The backend comes first, since signing in and every post() after it need a server that
    // answers. The two overrides are in place before a test opens a page, so the page's downloads
    // already go to the temporary folders. A class that overrides SetUp() has to call this one
    // before it uses the signed-in user.
    void SetUp() override
    {
        // A failed ASSERT here only leaves SetUp(), but googletest then skips the test's body, so
        // no test runs without its backend.
        ASSERT_TRUE(useBackend(backendOptions()));
        signInAsCompanyOwner();
        container.overrideWithValue(fileCopiesFolderProvider, copies.path());
        // Stands in for the save dialog: it answers at once with a path in `saved` under the very
        // name the page proposes. An export thus ends without a window to operate, and looking a
        // file up with savedFile() checks the proposed name as well as the content.
        container.overrideWithValue(fileSaveChooserProvider,
            FileDownloadHelper::SaveLocationChooser([this](const QString &name) {
                return std::optional<QString>(saved.filePath(name));
            }));
    }

    /// What the stand-in is started with.
    [[nodiscard]] virtual QStringList backendOptions() const { return {}; }

    // Returns the "data" member of the answer, which for the records made here is the object with
    // its "id". A failed request is recorded with its path and then thrown on, so that a test
    // stops there and doesn't go on to build a quote or an order on a record that doesn't exist.
    Json post(const QString &path, const Json &body)
    {
        try {
            return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
                .data["data"];
        } catch (const std::exception &failure) {
            ADD_FAILURE() << path.toStdString() << ": " << failure.what();
            throw;
        }
    }

    // Throws when "id" isn't a string, so a wrong answer shows where the id is taken and not in a
    // later request.
    static std::string idText(const Json &record) { return record["id"].get<std::string>(); }

    // An order whose quote was priced from the catalog with three boxes (6 in all).
    QString orderWithBoxes()
    {
        // The records are made in the order in which they need each other's ids: the line names
        // the maker, the items name the line, the quote names the project and the client. "Oak
        // Works" also counts in the picker tests, where it is one of the entries the list is
        // expected to hold.
        const Json maker = post(u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } });
        const Json line = post(u"/catalog/lines"_s,
            Json { { "name", "Shaker" }, { "manufacturer_id", idText(maker) } });
        Json items = Json::array();
        // The quantities give the 2 + 3 + 1 = 6 boxes that the copied text and the purchase order
        // total. SKUs, descriptions and their order are compared letter by letter in the CSV and
        // clipboard checks, so a change here has to be made there too.
        const struct {
            const char *sku;
            const char *description;
            int qty;
        } boxes[] = { { "B24", "Base 24", 2 }, { "W3030", "Wall 30 x 30", 3 },
            { "SB36", "Sink base", 1 } };
        for (const auto &box : boxes) {
            const Json item = post(u"/catalog/items"_s,
                Json { { "line_id", idText(line) }, { "sku", box.sku },
                    { "description", box.description }, { "list_price", 100 } });
            // Every box gets the same left hinge and the same modification, which is why each
            // exported row carries "L" and "Glass door". The modification's price of 40 appears in
            // no check.
            items.push_back(Json { { "catalog_item_id", idText(item) }, { "qty", box.qty },
                { "hinge", "L" },
                { "mods",
                    Json::array({ Json { { "name", "Glass door" }, { "list_price", 40 } } }) } });
        }
        const Json client = post(
            u"/clients"_s, Json { { "name", "Dana Miller" }, { "email", "dana@example.com" } });
        const Json project = post(u"/projects"_s,
            Json { { "title", "Miller kitchen" }, { "client_id", idText(client) } });
        // The quote is first made with totals and no lines; 600 is the six boxes at their list
        // price of 100, the modifications left aside. The boxes come with the pricing request that
        // follows.
        const Json quote = post(u"/quotes"_s,
            Json { { "project_id", idText(project) }, { "client_id", idText(client) },
                { "subtotal", 600 }, { "tax", 0 }, { "total", 600 }, { "currency", "USD" } });
        const QString quoteId = QString::fromStdString(idText(quote));
        // This is a PUT, which post() can't send, so it goes to the API client directly. It has to
        // run before the quote is accepted and turned into an order, as the order's boxes come
        // from the items sent here.
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->put(u"/quotes/"_s + quoteId + u"/catalog-pricing"_s,
                                       Json { { "items", items } }));
        // The acceptance takes no fields, hence the empty object as its body. It precedes the
        // request that makes the order from the quote, here and in the other places that build an
        // order.
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
        return QString::fromStdString(idText(post(u"/orders/from-quote/"_s + quoteId,
            Json { { "payment_terms", "net_30" }, { "deposit_required", false } })));
    }

    /// The order of an accepted quote of a new project `title`, whose lines were typed by hand.
    QString orderOfTypedLines(const Json &lines, const char *title, const char *currency = "USD")
    {
        // The lines travel inside the quote as "line_items", without catalog items and without a
        // client. Their order in `lines` matters to the callers: they expect the page's rows in
        // that order and, on the purchase order, line numbers counted from it.
        const Json project = post(u"/projects"_s, Json { { "title", title } });
        const QString quoteId = QString::fromStdString(idText(post(u"/quotes"_s,
            Json { { "project_id", idText(project) }, { "currency", currency },
                { "line_items", lines } })));
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
        return QString::fromStdString(idText(post(u"/orders/from-quote/"_s + quoteId,
            Json { { "payment_terms", "net_30" }, { "deposit_required", false } })));
    }

    Json manufacturerOrder(const QString &orderId)
    {
        // Each call asks the backend again, so inside waitUntil() it sees a save as soon as it is
        // stored, whatever the page shows by then. Only the "order" part is returned; tests that
        // need the boxes and the other lines as well read the whole answer and pass it to
        // OrderFulfillment::fromJson.
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/orders/"_s + orderId + u"/fulfillment"_s))
            .data["data"]["order"];
    }

    // Returns the first visible widget of that name, or null. The check on visibility is needed
    // because findChildren() also returns hidden widgets. Tests look a widget up again after a
    // reload when they can't count on the earlier pointer, and wait with appears() before they use
    // the result without a null check.
    QWidget *shownNamed(const char *name) const
    {
        for (QWidget *each : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (each->isVisible())
                return each;
        }
        return nullptr;
    }

    // Gives false when the wait runs out. Put in ASSERT_TRUE it is the guard for the lines after
    // it, which dereference shownNamed() of the same page.
    bool appears(const char *name) const
    {
        return waitUntil([&] { return shownNamed(name) != nullptr; });
    }

    // Waits until the widget is both shown and enabled, because a click sent to a disabled button
    // would do nothing and the test would fail much later for no visible reason. The ASSERT leaves
    // only this function: the failure is recorded under the widget's name, and the calling test
    // goes on to its next line.
    void click(const char *name)
    {
        ASSERT_TRUE(waitUntil([&] {
            QWidget *shown = shownNamed(name);
            return shown && shown->isEnabled();
        })) << name;
        QTest::mouseClick(shownNamed(name), Qt::LeftButton);
    }

    // Has to be called before the click that opens the menu: it only leaves instructions for the
    // next popup menu to be shown. The entry is matched by the data of its action and not by its
    // label, so "pdf" finds the same entry in an English and in a Portuguese window. `value` is
    // captured by copy, since the lambda runs after this function has returned.
    static void pickNextMenuEntry(const QString &value)
    {
        whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            // Return triggers the entry made active in the loop above, as a user with the keyboard
            // would.
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    // A file that is missing, can't be opened or is still empty gives the same empty array. The
    // callers therefore wait until the result is not empty and only then look at the content.
    QByteArray savedFile(const QString &name) const
    {
        QFile file(saved.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // googletest builds a new fixture object for each test, so each has folders of its own. That
    // matters because several tests wait for a file to appear by name, and one left by an earlier
    // test would end the wait too soon.
    testsupport::TemporaryDataFolder copies;
    testsupport::TemporaryDataFolder saved;
};

// "Mark as ordered" says what went to the manufacturer: nothing, for an order without the
// distributor's address, where it used to say "Saved"; the purchase order and where it went,
// for an address typed on the way to the button, which goes with the order.
class MarkingOrdered : public ManufacturerOrderTest, public testing::WithParamInterface<bool> { };

// The test runs once without and once with an address. Both runs place the same order; they differ
// in the message the page shows and in the address stored with the order.
TEST_P(MarkingOrdered, SaysWhatWasSent)
{
    const bool addressed = GetParam();
    const QString orderId = orderWithBoxes();
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QLocale::English), QSize(1100, 900));
    ASSERT_TRUE(appears("manufacturerOrderMarkOrdered"));
    if (addressed) {
        // The address is typed and the field is left by nothing but the press on the button, so
        // there is no separate step that saves it. The order has to take it along when it is
        // placed.
        auto *email = shownNamed("manufacturerOrderEmail")->findChild<QLineEdit *>();
        QTest::mouseClick(email, Qt::LeftButton);
        QTest::keyClicks(email, u"orders@oakworks.example"_s);
    }
    click("manufacturerOrderMarkOrdered");
    ASSERT_TRUE(appears("manufacturerOrderStatuses"));
    const QString said = addressed
        ? u"Marked as ordered; the purchase order was sent to orders@oakworks.example"_s
        : u"Marked as ordered. Nothing was sent to the manufacturer"_s;
    // The message is waited for on its own, as it need not be there at the moment the statuses
    // appear. A null bar just means another turn of the wait.
    ASSERT_TRUE(waitUntil([&] {
        auto *bar = ui::SnackBar::current(window);
        return bar && bar->message().contains(said);
    })) << said.toStdString();
    EXPECT_EQ(manufacturerOrder(orderId)["order_status"], "ordered");
    // value() with a null default gives null both when the key is absent and when it is stored as
    // null, so the unaddressed run accepts either form of "no address".
    EXPECT_EQ(manufacturerOrder(orderId).value("supplier_email", Json()),
        addressed ? Json("orders@oakworks.example") : Json());
}

INSTANTIATE_TEST_SUITE_P(Addresses, MarkingOrdered, testing::Bool(),
    [](const auto &info) { return std::string(info.param ? "addressed" : "unaddressed"); });

// One order is taken through its whole course, and the later steps lean on the earlier ones: the
// dealer PO typed here gives the exported files their name, and the ETA picked after placing has
// to turn up in the purchase order. Moving a step changes what the following ones can expect.
TEST_F(ManufacturerOrderTest, IsPlacedWithADealerPoAndAnEtaAndItsFilesSaved)
{
    const QString orderId = orderWithBoxes();
    open(u"/orders/detail/"_s + orderId, QLocale(QLocale::English), QSize(1100, 900));
    click("manufacturerOrderCard");
    ASSERT_TRUE(appears("manufacturerOrderScreen"));
    ASSERT_TRUE(appears("manufacturerOrderMarkOrdered"));
    int boxes = 0;
    // Hidden rows of the same name would be found too, so only the visible ones are counted;
    // isVisible() adds 0 or 1.
    for (QWidget *row : window->findChildren<QWidget *>(u"manufacturerOrderBox"_s))
        boxes += row->isVisible();
    EXPECT_EQ(boxes, 3);

    auto *dealerPo = shownNamed("manufacturerOrderDealerPo")->findChild<QLineEdit *>();
    QTest::mouseClick(dealerPo, Qt::LeftButton);
    // Typed with blanks around it on purpose. The backend is expected to hold "P.O. 7/B" without
    // them, while the field keeps the text as it was typed, so the reload after the save must not
    // write the stored value over it.
    QTest::keyClicks(dealerPo, u"  P.O. 7/B "_s);
    click("manufacturerOrderMarkOrdered");
    ASSERT_TRUE(appears("manufacturerOrderStatuses"));
    Json placed = manufacturerOrder(orderId);
    EXPECT_EQ(placed["dealer_po"], "P.O. 7/B");
    EXPECT_EQ(placed["order_status"], "ordered");
    EXPECT_TRUE(placed["sent_at"].is_string());
    EXPECT_EQ(dealerPo->text(), u"  P.O. 7/B "_s) << "what was typed stays through the reload";

    // Counted from today, so the date lies ahead on whatever day the test runs. The fixed distance
    // can carry it into the next month, which is why the calendar is given the date directly and
    // no day cell is clicked.
    const QDate eta = QDate::currentDate().addDays(20);
    // Left in place before the click on the ETA field, because the picker opens as a result of
    // that click. The date is captured by copy, as the lambda runs later.
    whenShown<ui::DatePicker>([eta](ui::DatePicker *picker) {
        picker->calendar()->setSelectedDate(eta);
        QTest::mouseClick(picker->findChild<QAbstractButton *>(u"pickerConfirm"_s), Qt::LeftButton);
    });
    QTest::mouseClick(shownNamed("manufacturerOrderEta")->findChild<QLineEdit *>(), Qt::LeftButton);
    // The order stores the day in ISO form, for example "2027-01-04", whatever form the page and
    // the purchase order show it in.
    ASSERT_TRUE(waitUntil([&] {
        return manufacturerOrder(orderId).value("eta", Json())
            == eta.toString(Qt::ISODate).toStdString();
    }));

    pickNextMenuEntry(u"csv"_s);
    click("manufacturerOrderExport");
    // The file's name is the dealer PO with each run of other characters turned into one hyphen:
    // in "P.O. 7/B" the dot, the dot with the blank, and the slash each become "-", giving
    // "P-O-7-B". A name in `saved` that differs by one character would leave this wait to run out.
    ASSERT_TRUE(waitUntil([&] { return !savedFile(u"P-O-7-B.csv"_s).isEmpty(); }));
    const QByteArray csv = savedFile(u"P-O-7-B.csv"_s);
    EXPECT_TRUE(csv.startsWith("Line,SKU,Description,Qty,Hinge,Modifications,Unit,Note\r\n"));
    // Eight columns as in the header: 1, B24, Base 24, 2, L, Glass door, and then an empty Unit
    // and an empty Note, which are the two commas at the end. Lines end in a carriage return and a
    // line feed.
    EXPECT_TRUE(csv.contains("1,B24,Base 24,2,L,Glass door,,\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains("3,SB36,Sink base,1,L,Glass door,,\r\n")) << csv.toStdString();

    // Emptied first, so that the text waited for next can only come from the copy button and not
    // from an earlier test or program.
    QGuiApplication::clipboard()->clear();
    click("manufacturerOrderCopy");
    ASSERT_TRUE(waitUntil([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        u"2 x B24 - Base 24 - Hinge L - Glass door\n3 x W3030 - Wall 30 x 30 - Hinge L - Glass "
        "door\n1 x SB36 - Sink base - Hinge L - Glass door\nTotal: 6 boxes\n"_s);

    pickNextMenuEntry(u"pdf"_s);
    click("manufacturerOrderExport");
    // A file that exists but has no content yet counts as not there, so the programs below are not
    // started before something has been written.
    ASSERT_TRUE(waitUntil([&] { return !savedFile(u"P-O-7-B.pdf"_s).isEmpty(); }));
    const QString pdfPath = saved.filePath(u"P-O-7-B.pdf"_s);
    // qpdf returns 0 only when its check of the file's structure finds neither errors nor
    // warnings; the text is checked separately with pdftotext, whose last argument "-" sends it to
    // the standard output.
    EXPECT_EQ(testsupport::runProgram(u"qpdf"_s, { u"--check"_s, pdfPath }).exitCode, 0);
    const QString text
        = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, pdfPath, u"-"_s }).out;
    // The ETA is formatted with the English locale and the pattern "MMM d, yyyy", so this ties the
    // day picked in the calendar to the one printed, in the form an English reader sees.
    for (const QString &expected :
        { u"PURCHASE ORDER"_s, u"P.O. 7/B"_s, u"W3030"_s, u"Requested ETA"_s,
            QLocale(QLocale::English).toString(eta, u"MMM d, yyyy"_s), u"Total: 6 boxes"_s })
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

// The manufacturer chosen in the picker is the order's from then on: the picker shows it again
// after the reload and the purchase order names it.
TEST_F(ManufacturerOrderTest, AChosenManufacturerIsKeptAndNamedByThePurchaseOrder)
{
    const QString orderId = orderWithBoxes();
    // Made before the page is opened, so that the page finds it when it loads the manufacturers.
    const std::string elm
        = idText(post(u"/catalog/manufacturers"_s, Json { { "name", "Elm Cabinets" } }));
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QLocale::English), QSize(1100, 900));
    ASSERT_TRUE(appears("manufacturerOrderMaker"));
    auto *maker = static_cast<ui::Dropdown *>(shownNamed("manufacturerOrderMaker"));
    // Three entries: Oak Works from orderWithBoxes(), Elm Cabinets, and the entry that makes a new
    // manufacturer. Waiting for the count means waiting for the list to be loaded; before that an
    // index of -1 would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return maker->comboBox()->count() == 3; }));
    EXPECT_EQ(maker->currentIndex(), -1) << "nothing is chosen before the user chooses";

    QComboBox *combo = maker->comboBox();
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); }));
    // The entry is made current in the open list and taken with Return, the keyboard's way of
    // choosing. The mouse's way has tests of its own below. The row is found by its text, so the
    // order of the entries doesn't matter.
    combo->view()->setCurrentIndex(combo->model()->index(combo->findText(u"Elm Cabinets"_s), 0));
    QTest::keyClick(combo->view(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil(
        [&] { return manufacturerOrder(orderId).value("manufacturer_id", Json()) == elm; }));
    EXPECT_EQ(manufacturerOrder(orderId)["manufacturer_name"], "Elm Cabinets");
    // The picker is looked up anew on each turn and may be null for a moment. It has to be enabled
    // as well as show the name, which it does once the page has finished with the save.
    ASSERT_TRUE(waitUntil([&] {
        auto *shown = static_cast<ui::Dropdown *>(shownNamed("manufacturerOrderMaker"));
        return shown && shown->isEnabled() && shown->currentText() == u"Elm Cabinets"_s;
    }));

    pickNextMenuEntry(u"pdf"_s);
    click("manufacturerOrderExport");
    // Without a dealer PO the file is named after the order's own number, with "PO-" before it and
    // each run of characters other than letters, digits, "_" and "-" made into one hyphen. The
    // number is given by the backend, so the expected name is worked out here and not written
    // down.
    const QString name = u"PO-"_s
        + QString::fromStdString(manufacturerOrder(orderId)["number"].get<std::string>())
              .replace(QRegularExpression(u"[^A-Za-z0-9_-]+"_s), u"-"_s)
        + u".pdf"_s;
    ASSERT_TRUE(waitUntil([&] { return !savedFile(name).isEmpty(); })) << name.toStdString();
    const QString text
        = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, saved.filePath(name), u"-"_s })
              .out;
    for (const QString &expected : { u"Elm Cabinets"_s, u"Miller kitchen"_s, u"Wall 30 x 30"_s })
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n"
                                             << text.toStdString();
}

// The picker used with the mouse alone, as a user would: a press where the field shows its name
// or its arrow opens the list, a click on an entry chooses it and saves it, and a click on the
// chosen field opens the list again with the name kept, on the page and on the order.
class ManufacturerPickedWithTheMouse : public ManufacturerOrderTest,
                                       public testing::WithParamInterface<const char *> {
protected:
    // Where in the field the pointer presses: the text, the arrow, or the outline's inner edge
    // before the text.
    static QPoint pressPoint(ui::Dropdown *field, const char *where)
    {
        // The combo box lies inside the field, so its left edge is also the width of the margin
        // before it. "edge" presses in the middle of that margin, outside the combo box: with an
        // editor starting at 16 the press falls on x = 8. "arrow" is measured from the field's
        // right side, and any other value means the text.
        const QRect editor = field->comboBox()->geometry();
        // A string_view compares the characters; comparing the two `const char *` themselves would
        // compare addresses.
        const std::string_view at(where);
        if (at == "arrow")
            return { field->width() - 24, editor.center().y() };
        if (at == "edge")
            return { editor.left() / 2, editor.center().y() };
        return { editor.left() + 24, editor.center().y() };
    }

    // A press and release on whatever the window shows at `point` of `field`, as the pointer
    // gives them.
    static void clickAt(QWidget *field, QPoint point)
    {
        // QTest sends a click to the widget it is given, even when another one lies on top. So the
        // point is mapped to the window, the widget found there takes the click, and the point is
        // mapped back into that widget. A field covered by something else thus fails as it would
        // for a user. Where the window has no child at the point, the function stops with a
        // failure.
        QWidget *top = field->window();
        const QPoint inTop = field->mapTo(top, point);
        QWidget *under = top->childAt(inTop);
        ASSERT_TRUE(under);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(top, inTop));
    }

    // Moves the pointer onto the list's entry `name` and clicks it there. The move is sent as
    // an event of its own: a test's pointer may already stand where the entry is drawn, and the
    // list takes a click at once only from a pointer that moved from where it opened.
    static void clickEntry(QComboBox *combo, const QString &name)
    {
        // findText() gives -1 for a name the list lacks, which makes the index invalid and ends
        // the function with that name in the report. The entry is scrolled into view before its
        // rectangle is taken, since the rectangle of an entry out of sight lies outside the
        // viewport.
        QAbstractItemView *list = combo->view();
        const QModelIndex entry = combo->model()->index(combo->findText(name), 0);
        ASSERT_TRUE(entry.isValid()) << name.toStdString();
        list->scrollTo(entry);
        const QPoint at = list->visualRect(entry).center();
        // Both positions are needed: the one inside the viewport and the same point on the screen.
        // sendEvent() delivers the event before it returns, so an event on the stack is enough.
        // Move and click both go to the viewport, whose coordinates visualRect() uses.
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // Looks the picker up on every call, so a reload between two uses does no harm. It is null
    // while no picker is visible, which settledOn() allows for and the direct uses rule out by
    // waiting first.
    ui::Dropdown *picker() const
    {
        return static_cast<ui::Dropdown *>(shownNamed("manufacturerOrderMaker"));
    }

    // The order's page in English, its picker listing `entries` (the manufacturers and the one
    // that makes a manufacturer), laid out.
    void openPicker(const QString &orderId, int entries)
    {
        // `entries` is 2 after orderWithBoxes() alone (Oak Works and the entry for a new one) and
        // 3 when a test has added Elm Cabinets. The ASSERTs leave only this function, so the tests
        // call it inside ASSERT_NO_FATAL_FAILURE and stop there if the page didn't open.
        open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
            QLocale(QLocale::English), QSize(1100, 900));
        ASSERT_TRUE(appears("manufacturerOrderMaker"));
        ASSERT_TRUE(waitUntil([&] { return picker()->comboBox()->count() == entries; }));
        // The presses are worked out from the widgets' geometry, so the layout has to be at rest
        // before the first of them.
        testsupport::settleLayouts();
    }

    // Clicks the dealer PO field and types `po` into it.
    QLineEdit *typeDealerPo(const QString &po)
    {
        // Leaves the focus in the field, so nothing has been saved when it returns: the caller's
        // next press elsewhere does that. The field is returned for a later check of its text.
        QLineEdit *dealerPo = shownNamed("manufacturerOrderDealerPo")->findChild<QLineEdit *>();
        clickAt(dealerPo, dealerPo->rect().center());
        QTest::keyClicks(dealerPo, po);
        return dealerPo;
    }

    // Whether the order holds the dealer PO `po` and the page has done saving.
    bool poSaved(const QString &orderId, const char *po)
    {
        // The stored value alone isn't enough, because the backend can hold it while the page
        // still waits for the answer or the reload. Only when isSaving() is false as well has the
        // page taken the save in. The screen must be open, as it is used here without a null
        // check.
        return waitUntil([&] {
            return manufacturerOrder(orderId).value("dealer_po", Json()) == po
                && !static_cast<ManufacturerOrderScreen *>(shownNamed("manufacturerOrderScreen"))
                        ->isSaving();
        });
    }

    bool settledOn(const QString &name) const
    {
        // Three things must hold at once: the picker is enabled, it shows `name`, and the screen
        // is no longer saving. Any one of them can be true for a moment in the middle of a save,
        // so the tests wait for this before they press again or compare what is stored.
        return waitUntil([&] {
            ui::Dropdown *shown = picker();
            return shown && shown->isEnabled() && shown->currentText() == name
                && !static_cast<ManufacturerOrderScreen *>(shownNamed("manufacturerOrderScreen"))
                        ->isSaving();
        });
    }
};

// Runs once for each place to press: the text, the arrow and the edge. Each run chooses an entry,
// waits for the save and then goes through the list a second time from the same place.
TEST_P(ManufacturerPickedWithTheMouse, OpensChoosesAndKeepsTheChoice)
{
    const QString orderId = orderWithBoxes();
    const std::string elm
        = idText(post(u"/catalog/manufacturers"_s, Json { { "name", "Elm Cabinets" } }));
    ASSERT_NO_FATAL_FAILURE(openPicker(orderId, 3));

    clickAt(picker(), pressPoint(picker(), GetParam()));
    QComboBox *combo = picker()->comboBox();
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); })) << "the list opens";
    clickEntry(combo, u"Elm Cabinets"_s);
    EXPECT_TRUE(waitUntil([&] { return !combo->view()->isVisible(); }));
    ASSERT_TRUE(waitUntil(
        [&] { return manufacturerOrder(orderId).value("manufacturer_id", Json()) == elm; }));
    // The second click must not come before the page has settled, or it would test the list during
    // a reload, which is the subject of another test below.
    ASSERT_TRUE(settledOn(u"Elm Cabinets"_s));

    // A second click opens the list on the chosen name; a click on the same entry keeps it.
    clickAt(picker(), pressPoint(picker(), GetParam()));
    // Taken again from the picker, so that the rest of the test works with the combo box the page
    // shows after the reload.
    combo = picker()->comboBox();
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); })) << "the list opens again";
    EXPECT_EQ(picker()->currentText(), u"Elm Cabinets"_s);
    clickEntry(combo, u"Elm Cabinets"_s);
    EXPECT_TRUE(waitUntil([&] { return !combo->view()->isVisible(); }));
    EXPECT_TRUE(settledOn(u"Elm Cabinets"_s));
    // Choosing the entry that is already chosen must neither clear the manufacturer nor put
    // another in its place.
    EXPECT_EQ(manufacturerOrder(orderId).value("manufacturer_id", Json()), elm);
}

INSTANTIATE_TEST_SUITE_P(Presses, ManufacturerPickedWithTheMouse,
    testing::Values("text", "arrow", "edge"),
    [](const auto &info) { return std::string(info.param); });

// The details filled in one after the other as a user does, each field left for the next with
// the mouse: the dealer PO typed, the manufacturer chosen, the e-mail typed and left. Each save
// sends what changed, and none undoes another: the order read back holds all three, and so does
// the page.
TEST_F(ManufacturerPickedWithTheMouse, TheDealerPoAndTheManufacturerStayWhenTheEmailSaves)
{
    // Three saves follow each other closely here: leaving the dealer PO starts the first, the
    // choice in the list the second, and leaving the e-mail the third. The test doesn't wait
    // between them, so a later save can meet the reload of an earlier one.
    const QString orderId = orderWithBoxes();
    const std::string elm
        = idText(post(u"/catalog/manufacturers"_s, Json { { "name", "Elm Cabinets" } }));
    ASSERT_NO_FATAL_FAILURE(openPicker(orderId, 3));

    QLineEdit *dealerPo = typeDealerPo(u"PO 4471"_s);
    // Leaving the dealer PO for the picker saves it; the same press opens the list.
    clickAt(picker(), pressPoint(picker(), "text"));
    QComboBox *combo = picker()->comboBox();
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); })) << "the list opens";
    clickEntry(combo, u"Elm Cabinets"_s);

    QLineEdit *email = shownNamed("manufacturerOrderEmail")->findChild<QLineEdit *>();
    clickAt(email, email->rect().center());
    QTest::keyClicks(email, u"orders@elm.example"_s);
    // A press near the corner of the headline takes the focus from the e-mail field, and it is
    // this leaving that saves the address; no Return is pressed.
    clickAt(shownNamed("manufacturerOrderHeadline"), QPoint(4, 4));
    ASSERT_TRUE(waitUntil([&] {
        return manufacturerOrder(orderId).value("supplier_email", Json()) == "orders@elm.example";
    }));
    ASSERT_TRUE(settledOn(u"Elm Cabinets"_s));

    // All three values come from one reading made after the last save. Had the e-mail's save
    // carried old values of the other two, they would be gone here.
    const FulfillmentOrder stored = FulfillmentOrder::fromJson(manufacturerOrder(orderId));
    EXPECT_EQ(stored.dealerPo, std::optional(u"PO 4471"_s));
    EXPECT_EQ(stored.manufacturerId, std::optional(QString::fromStdString(elm)));
    EXPECT_EQ(stored.supplierEmail, std::optional(u"orders@elm.example"_s));
    // The pointers date from before the saves, so these lines also count on the page keeping the
    // same input fields through its reloads.
    EXPECT_EQ(dealerPo->text(), u"PO 4471"_s);
    EXPECT_EQ(email->text(), u"orders@elm.example"_s);
}

// The list opened with the mouse while the dealer PO it left is saved stays open through the
// reload that save brings, and a click on an entry chooses it.
TEST_F(ManufacturerPickedWithTheMouse, TheListStaysOpenWhileTheFieldItLeftIsSaved)
{
    const QString orderId = orderWithBoxes();
    const std::string elm
        = idText(post(u"/catalog/manufacturers"_s, Json { { "name", "Elm Cabinets" } }));
    ASSERT_NO_FATAL_FAILURE(openPicker(orderId, 3));

    typeDealerPo(u"PO 5120"_s);
    // This one press does two things: it leaves the dealer PO, which starts its save, and it opens
    // the list. Everything up to the check below happens with the list open.
    clickAt(picker(), pressPoint(picker(), "text"));
    QComboBox *combo = picker()->comboBox();
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); })) << "the list opens";
    ASSERT_TRUE(poSaved(orderId, "PO 5120"));
    // poSaved() returns when the save is stored and the page is done with it. Letting the layouts
    // come to rest afterwards gives a reload that rebuilds or moves the picker the chance to close
    // the list before that is checked.
    testsupport::settleLayouts();
    ASSERT_TRUE(combo->view()->isVisible()) << "the reload after the save closed the list";
    // The same `combo` as before the save is used on purpose: the entry is clicked in the list the
    // user already has open.
    clickEntry(combo, u"Elm Cabinets"_s);
    ASSERT_TRUE(waitUntil(
        [&] { return manufacturerOrder(orderId).value("manufacturer_id", Json()) == elm; }));
    EXPECT_TRUE(settledOn(u"Elm Cabinets"_s));
}

// The list ends with the entry that makes a manufacturer: chosen with the mouse, it opens the
// manufacturer's form, and the manufacturer saved there is the order's, on the page and stored.
TEST_F(ManufacturerPickedWithTheMouse, ItsNewManufacturerEntryMakesTheOrdersManufacturer)
{
    const QString orderId = orderWithBoxes();
    // Two entries: Oak Works and the one that makes a manufacturer, which the next lines expect at
    // the end.
    ASSERT_NO_FATAL_FAILURE(openPicker(orderId, 2));
    QComboBox *combo = picker()->comboBox();
    EXPECT_EQ(combo->itemText(combo->count() - 1), u"New manufacturer…"_s);

    clickAt(picker(), pressPoint(picker(), "arrow"));
    ASSERT_TRUE(waitUntil([&] { return combo->view()->isVisible(); })) << "the list opens";
    clickEntry(combo, u"New manufacturer…"_s);
    ui::TextField *name = nullptr;
    // The cast gives null both when nothing of that name is visible and when it isn't a text
    // field, so the wait goes on until the form is open with its field in place.
    ASSERT_TRUE(waitUntil([&] {
        name = qobject_cast<ui::TextField *>(shownNamed("manufacturer-name"));
        return name != nullptr;
    }));
    EXPECT_EQ(picker()->currentIndex(), -1) << "the entry is no choice the picker shows";
    // The "&" has to come through unchanged: the order's stored name and the picker's text are
    // both compared with the name as typed here.
    QTest::keyClicks(name->lineEdit(), u"Birch & Sons Cabinetry"_s);
    click("catalog-form-save");
    ASSERT_TRUE(waitUntil([&] {
        return manufacturerOrder(orderId).value("manufacturer_name", Json())
            == "Birch & Sons Cabinetry";
    }));
    EXPECT_TRUE(settledOn(u"Birch & Sons Cabinetry"_s));
    EXPECT_FALSE(shownNamed("manufacturer-name")) << "the form closes once saved";
}

// An address typed right after the dealer PO was left, while that save and its reload come,
// goes whole to the order: the focus stays in the field through the reload.
TEST_F(ManufacturerPickedWithTheMouse, AnEmailTypedWhileThePoIsSavedIsKeptWhole)
{
    const QString orderId = orderWithBoxes();
    ASSERT_NO_FATAL_FAILURE(openPicker(orderId, 2));
    typeDealerPo(u"PO 7781"_s);
    // The address is typed in two halves, "orders@" while the dealer PO may still be on its way
    // and "birch.example" after its reload. A reload that moved the focus or put the stored text
    // back into the field would lose one of them.
    QLineEdit *email = shownNamed("manufacturerOrderEmail")->findChild<QLineEdit *>();
    clickAt(email, email->rect().center());
    // Typed where the focus is, as the keyboard does.
    QTest::keyClicks(QApplication::focusWidget(), u"orders@"_s);
    ASSERT_TRUE(poSaved(orderId, "PO 7781"));
    testsupport::settleLayouts();
    // Checked before the second half is typed: those keys go to whatever has the focus, so without
    // it they could end in another widget, or in none.
    ASSERT_EQ(QApplication::focusWidget(), email) << "the reload took the focus away";
    QTest::keyClicks(QApplication::focusWidget(), u"birch.example"_s);
    clickAt(shownNamed("manufacturerOrderHeadline"), QPoint(4, 4));
    ASSERT_TRUE(waitUntil([&] {
        return manufacturerOrder(orderId).value("supplier_email", Json()) == "orders@birch.example";
    }));
    EXPECT_EQ(email->text(), u"orders@birch.example"_s);
    // "orders@" alone is no full address, so the field must not be left with an error from the
    // moment in which it held only that.
    EXPECT_FALSE(static_cast<ui::TextField *>(shownNamed("manufacturerOrderEmail"))->hasError());
}

// Takes one field through three states in turn: text that is no address, a good address, and
// nothing. Return ends each entry.
TEST_F(ManufacturerOrderTest, AnInvalidEmailIsNotSentAndAClearedOneSendsNull)
{
    const QString orderId = orderWithBoxes();
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QLocale::English), QSize(900, 900));
    ASSERT_TRUE(appears("manufacturerOrderEmail"));
    auto *field = static_cast<ui::TextField *>(shownNamed("manufacturerOrderEmail"));
    QLineEdit *email = field->findChild<QLineEdit *>();
    QTest::mouseClick(email, Qt::LeftButton);
    // Holds both an at sign and a dot, yet nothing around them, so a check that only looked for
    // those two characters would let it pass.
    QTest::keyClicks(email, u"@."_s);
    QTest::keyClick(email, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return field->hasError(); }));
    email->clear();
    QTest::keyClicks(email, u"orders@oak.example"_s);
    QTest::keyClick(email, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] {
        return manufacturerOrder(orderId).value("supplier_email", Json()) == "orders@oak.example";
    }));
    EXPECT_FALSE(field->hasError());
    email->clear();
    QTest::keyClick(email, Qt::Key_Return);
    // The default is "x" and not null, so a missing key doesn't count: the wait ends only when the
    // key is there and holds null. With a null default, an answer without the key would look the
    // same as a cleared address.
    ASSERT_TRUE(waitUntil(
        [&] { return manufacturerOrder(orderId).value("supplier_email", Json("x")).is_null(); }));
}

// The counterpart of ending an entry with Return: here only the click elsewhere ends it, and it
// has to save the text and give up the focus.
TEST_F(ManufacturerOrderTest, AClickBesideTheDealerPoSavesItWhenChanged)
{
    const QString orderId = orderWithBoxes();
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QLocale::English), QSize(900, 900));
    ASSERT_TRUE(appears("manufacturerOrderDealerPo"));
    QLineEdit *dealerPo = shownNamed("manufacturerOrderDealerPo")->findChild<QLineEdit *>();
    QTest::mouseClick(dealerPo, Qt::LeftButton);
    QTest::keyClicks(dealerPo, u"PO 9"_s);
    QTest::mouseClick(shownNamed("manufacturerOrderHeadline"), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return manufacturerOrder(orderId).value("dealer_po", Json()) == "PO 9"; }));
    EXPECT_FALSE(dealerPo->hasFocus());
}

TEST_F(ManufacturerOrderTest, AnOrderWithoutBoxesCanBeNeitherPlacedNorExported)
{
    const Json client = post(u"/clients"_s, Json { { "name", "Ed Park" } });
    // The quote has totals but no lines at all, so the order made from it has nothing the
    // manufacturer could build or deliver.
    const Json quote = post(u"/quotes"_s,
        Json { { "client_id", idText(client) }, { "subtotal", 100 }, { "tax", 0 }, { "total", 100 },
            { "currency", "USD" } });
    const QString quoteId = QString::fromStdString(idText(quote));
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    const Json order = post(u"/orders/from-quote/"_s + quoteId,
        Json { { "payment_terms", "net_30" }, { "deposit_required", false } });
    open(u"/orders/detail/"_s + QString::fromStdString(idText(order)) + u"/fulfillment"_s,
        QLocale(QLocale::English), QSize(900, 900));
    ASSERT_TRUE(appears("manufacturerOrderNoBoxes"));
    // The buttons stay on the page and are only disabled: shownNamed() must find each of them, or
    // the line would dereference null. Checking the delivery is ruled out here too.
    for (const char *name : { "manufacturerOrderMarkOrdered", "manufacturerOrderCheckDelivery",
             "manufacturerOrderCopy", "manufacturerOrderExport" })
        EXPECT_FALSE(shownNamed(name)->isEnabled()) << name;
}

// An order of goods ordered by their unit alone, without a box: it is placed with the
// manufacturer, and its text and its files are offered, as its purchase order is.
TEST_F(ManufacturerOrderTest, AnOrderOfLinesByTheUnitAloneCanBePlacedAndExported)
{
    // None of the three lines is a box: two are measured in feet and square feet, and the
    // installation is work. This sets the order apart from the one without lines above, where the
    // same buttons are disabled.
    Json lines = Json::array();
    lines.push_back(Json { { "name", "Crown molding" }, { "qty", 16.5 }, { "unit", "linear_ft" },
        { "unit_price", 18.5 } });
    lines.push_back(Json {
        { "name", "Quartz top" }, { "qty", 42.75 }, { "unit", "sqft" }, { "unit_price", 96.4 } });
    lines.push_back(Json { { "name", "Installation" }, { "qty", 1 }, { "unit_price", 650 },
        { "tax_category", "installation" } });
    const QString orderId = orderOfTypedLines(lines, "Park kitchen");
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QLocale::English), QSize(900, 900));
    ASSERT_TRUE(appears("manufacturerOrderByUnit"));
    EXPECT_FALSE(shownNamed("manufacturerOrderNoBoxes"));
    for (const char *name :
        { "manufacturerOrderMarkOrdered", "manufacturerOrderCopy", "manufacturerOrderExport" })
        EXPECT_TRUE(shownNamed(name)->isEnabled()) << name;
    click("manufacturerOrderMarkOrdered");
    // The order gets its "sent_at" when it is placed, so a value other than null shows that the
    // click reached the backend and not just the page.
    ASSERT_TRUE(waitUntil([&] { return !manufacturerOrder(orderId)["sent_at"].is_null(); }));
}

// An order of a quote typed by hand, in a company with no manufacturer yet: its lines of goods
// are the boxes to order, and the page says that a manufacturer is missing and leads to adding
// one; back from the catalog, the manufacturer is there to choose and the order can be placed.
TEST_F(ManufacturerOrderTest, AnOrderOfAQuoteTypedByHandSaysWhatIsMissingAndLeadsToIt)
{
    // Builds its records by hand and not with orderWithBoxes(), because that would add a
    // manufacturer, and the page is meant to find none.
    const Json client = post(u"/clients"_s, Json { { "name", "Dana Whitfield" } });
    const Json project = post(
        u"/projects"_s, Json { { "title", "Whitfield kitchen" }, { "client_id", idText(client) } });
    Json lines = Json::array();
    lines.push_back(Json { { "name", "Base cabinet B24" }, { "qty", 2 }, { "unit_price", 450 } });
    lines.push_back(
        Json { { "name", "Wall cabinet W3030" }, { "qty", 3 }, { "unit_price", 189.99 } });
    lines.push_back(Json { { "name", "Installation" }, { "qty", 1 }, { "unit_price", 650 },
        { "tax_category", "installation" } });
    const Json quote = post(u"/quotes"_s,
        Json { { "project_id", idText(project) }, { "client_id", idText(client) },
            { "currency", "USD" }, { "line_items", lines } });
    const QString quoteId = QString::fromStdString(idText(quote));
    post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
    const QString orderId = QString::fromStdString(idText(post(u"/orders/from-quote/"_s + quoteId,
        Json { { "payment_terms", "net_30" }, { "deposit_required", false } })));
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QLocale::English), QSize(900, 900));

    ASSERT_TRUE(appears("manufacturerOrderNoManufacturer"));
    // Two rows from three lines: the cabinets are boxes, the installation is not. The missing
    // manufacturer alone doesn't keep the order from being placed, hence the enabled button two
    // lines on.
    EXPECT_EQ(window->findChildren<QWidget *>(u"manufacturerOrderBox"_s).size(), 2);
    EXPECT_FALSE(shownNamed("manufacturerOrderNoBoxes"));
    EXPECT_TRUE(shownNamed("manufacturerOrderMarkOrdered")->isEnabled());
    click("manufacturerOrderAddManufacturer");
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/catalog"_s); }))
        << location().toStdString();
    click("new-manufacturer");
    ui::TextField *name = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        name = qobject_cast<ui::TextField *>(shownNamed("manufacturer-name"));
        return name != nullptr;
    }));
    QTest::keyClicks(name->lineEdit(), u"Oak Works"_s);
    click("catalog-form-save");
    ASSERT_TRUE(waitUntil([&] { return !shownNamed("manufacturer-name"); }));
    // The catalog, opened from the order, leads back to it.
    click("catalogBack");
    // The location is tested first, so the page's widgets are looked for only after the way back
    // has been taken. The hint about the missing manufacturer must be gone, which shows that the
    // page has read the manufacturers again.
    ASSERT_TRUE(waitUntil([&] {
        return location().endsWith(u"/fulfillment"_s) && appears("manufacturerOrderMarkOrdered")
            && !shownNamed("manufacturerOrderNoManufacturer");
    })) << location().toStdString();
    click("manufacturerOrderMarkOrdered");
    ASSERT_TRUE(waitUntil([&] { return !manufacturerOrder(orderId)["sent_at"].is_null(); }));
}

// One rule tells the lines of a quote typed by hand apart: cabinets and boxes in whole pieces
// are the boxes; feet, square feet, pieces of hardware and fractional quantities are ordered by
// their unit; work and lines without a quantity are left out, and the page and the purchase
// order say which and why.
TEST_F(ManufacturerOrderTest, HandTypedLinesAreBoxesOrderedByTheirUnitOrLeftOutWithTheReason)
{
    // Each row is a typed line and what is expected of it. Some differ from a box in one point
    // only: 24 hinges are whole pieces but of type "hardware", and 2.5 filler strips have no unit
    // but aren't whole, so both are ordered by their unit. The order of the rows counts, as the
    // checks below match them by position.
    const struct {
        const char *name;
        double qty;
        const char *unit; // none: the editor's default
        const char *type;
        const char *category;
        const char *row; // the page's row: "box", "byUnit" or "leftOut"
        const char *shown; // what that row says of it
        const char *printed; // what the purchase order says of it
    } table[] = {
        { "Base cabinet B24", 2, nullptr, nullptr, nullptr, "box", "× 2", "B24" },
        { "Wall cabinet W3030", 3, "each", "cabinet", nullptr, "box", "× 3", "W3030" },
        { "Crown molding", 16.5, "linear_ft", nullptr, nullptr, "byUnit", "16.5 lin ft",
            "16.5 lin ft" },
        { "Toe kick", 8, "lf", "product", nullptr, "byUnit", "8 lin ft", "8 lin ft" },
        { "Quartz top", 42.75, "sqft", nullptr, nullptr, "byUnit", "42.75 sq ft", "42.75 sq ft" },
        { "Soft-close hinge", 24, "each", "hardware", nullptr, "byUnit", "24 pieces", "24 pieces" },
        { "Filler strip", 2.5, nullptr, nullptr, nullptr, "byUnit", "2.5 ea", "2.5 ea" },
        { "Installation", 1, nullptr, nullptr, "installation", "leftOut",
            "Work, not goods: nothing for the manufacturer to make", "(work, not goods)" },
        { "Design time", 3, "hour", nullptr, nullptr, "leftOut",
            "Work, not goods: nothing for the manufacturer to make", "(work, not goods)" },
        { "Sample door", 0, nullptr, nullptr, nullptr, "leftOut", "No quantity to order",
            "(no quantity)" },
    };
    Json lines = Json::array();
    for (const auto &line : table) {
        // The columns that are null in the table are left out of the request, so the line is
        // stored as one whose unit, type or category was never given.
        Json typed { { "name", line.name }, { "qty", line.qty }, { "unit_price", 89.95 } };
        // Only the box rows get a SKU, which is the last word of their name: "Base cabinet B24"
        // gives "B24". It is what the table expects the purchase order to print for them.
        if (std::string_view(line.row) == "box")
            typed["sku"] = std::string(line.name).substr(std::string(line.name).rfind(' ') + 1);
        if (line.unit)
            typed["unit"] = line.unit;
        if (line.type)
            typed["type"] = line.type;
        if (line.category)
            typed["tax_category"] = line.category;
        lines.push_back(typed);
    }
    const QString orderId = orderOfTypedLines(lines, "Whitfield kitchen");
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QLocale::English), QSize(900, 1400));
    ASSERT_TRUE(appears("manufacturerOrderTypedLines"));
    testsupport::settleLayouts();
    ASSERT_TRUE(window->grab().toImage().save(
        testsupport::renderFolder() + u"/manufacturer-order-typed-lines.png"_s));
    EXPECT_TRUE(testsupport::unreadableTexts(window).isEmpty())
        << testsupport::unreadableTexts(window).join(u'\n').toStdString();

    // Each row of the page in its order, by its kind, as its labels read.
    std::map<std::string, QStringList> rows;
    // Each kind has its own object name on the page, for example "manufacturerOrderByUnit". The
    // texts of all the labels in a row are joined with "|", so that one search can find the name
    // and the quantity or reason wherever the row shows them.
    for (const char *kind : { "Box", "ByUnit", "LeftOut" }) {
        for (QWidget *row :
            window->findChildren<QWidget *>(u"manufacturerOrder"_s + QString::fromLatin1(kind))) {
            QStringList texts;
            for (const QLabel *label : row->findChildren<QLabel *>())
                texts << label->text();
            rows[std::string(kind)] << texts.join(u'|');
        }
    }
    // The whole answer is needed here, with boxes and other lines, while manufacturerOrder()
    // returns only its "order" part.
    const Json read = testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/orders/"_s + orderId + u"/fulfillment"_s))
                          .data["data"];
    const OrderFulfillment fulfillment = OrderFulfillment::fromJson(read);
    const testsupport::TemporaryDataFolder folder;
    // The PDF is built directly from the data, with empty parties and a fixed date, so it doesn't
    // depend on the page or on today. simplified() turns the runs of blanks that "-layout" uses
    // for columns into single ones, so that phrases can be searched for.
    const QString printed = testsupport::runProgram(u"pdftotext"_s,
        { u"-layout"_s,
            folder.write(u"po.pdf"_s,
                buildPurchaseOrderPdf(
                    fulfillment, {}, lookIn(QLocale(QLocale::English)), QDate(2027, 1, 4))),
            u"-"_s })
                                .out.simplified();
    // Counts the rows met so far of each kind, so the n-th table line of a kind is compared with
    // the page's n-th row of it: "Design time" is the second line left out and is looked for at
    // index 1.
    std::map<std::string, int> seen;
    for (const auto &line : table) {
        std::string row = line.row;
        row[0] = char(std::toupper(row[0]));
        const int at = seen[row]++;
        // Stops before the list is read past its end when the page has fewer rows of a kind than
        // the table.
        ASSERT_LT(at, rows[row].size()) << line.name << " is no " << line.row << " row";
        EXPECT_TRUE(rows[row][at].contains(QString::fromUtf8(line.name))
            && rows[row][at].contains(QString::fromUtf8(line.shown)))
            << line.name << ": " << rows[row][at].toStdString();
        EXPECT_TRUE(printed.contains(QString::fromUtf8(line.printed))) << line.name;
    }
    // The loop above finds missing rows; this one finds surplus ones. For this table the page has
    // to show exactly 2 boxes, 5 lines by their unit and 3 left out.
    for (const auto &[row, found] : rows)
        EXPECT_EQ(found.size(), seen[row]) << row;
    EXPECT_EQ(fulfillment.boxes.size(), 2);
    // Two box lines of 2 and 3 pieces make 5 boxes; the 24 hinges and the rest don't count towards
    // them.
    EXPECT_TRUE(printed.contains(u"Total: 5 boxes"_s)) << printed.toStdString();
    // Lines keep the number they have in the quote: the installation is the table's eighth row,
    // and the boxes and units before it are counted too.
    EXPECT_TRUE(printed.contains(u"Line 8: Installation (work, not goods)"_s))
        << printed.toStdString();
}

// A metric shop types its runs in metres and its areas in square metres, which the quote keeps
// in feet: the order to the maker shows and prints them in metres again, in every language; an
// imperial shop's in feet.
TEST_F(ManufacturerOrderTest, AMetricShopOrdersItsRunsInMetres)
{
    // The metric figures follow from the feet: 22 × 0.3048 = 6.7056, shown as 6.71 m, and 42.75 ×
    // 0.09290304 = 3.9716, shown as 3.97 m². Portuguese and Spanish write the decimal comma, and
    // the imperial unit names are translated, while "m" and "m²" stay.
    const struct {
        const char *language;
        bool metric;
        const char *crown;
        const char *top;
    } cases[] = {
        { "en", false, "22 lin ft", "42.75 sq ft" },
        { "en", true, "6.71 m", "3.97 m²" },
        { "pt_BR", false, "22 pés lineares", "42,75 pés²" },
        { "pt_BR", true, "6,71 m", "3,97 m²" },
        { "es", false, "22 pies lineales", "42,75 pies²" },
        { "es", true, "6,71 m", "3,97 m²" },
    };
    Json lines = Json::array();
    lines.push_back(Json { { "name", "Crown molding" }, { "qty", 22 }, { "unit", "linear_ft" },
        { "unit_price", 18.5 } });
    lines.push_back(Json {
        { "name", "Quartz top" }, { "qty", 42.75 }, { "unit", "sqft" }, { "unit_price", 96 } });
    const QString orderId = orderOfTypedLines(lines, "Lisboa kitchen", "EUR");
    // Read once, before any measure is chosen: all six cases print from the same stored feet, so
    // the conversion has to happen when the quantity is written out.
    const OrderFulfillment fulfillment = OrderFulfillment::fromJson(testsupport::awaitTask(
        container.read(apiClientProvider)->get(u"/orders/"_s + orderId + u"/fulfillment"_s))
                                                                        .data["data"]);
    // Nothing calls this object; it is kept for its lifetime, which ends with the test, also when
    // an ASSERT leaves the loop early.
    const authtest::ImperialAfterwards restored;
    for (const auto &c : cases) {
        // Set before the page is opened, so that the page is built in the measure of this case and
        // not in that of the one before.
        authtest::measureIn(container, c.metric);
        open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
            QLocale(QString::fromLatin1(c.language)), QSize(900, 1000));
        ASSERT_TRUE(appears("manufacturerOrderTypedLines")) << c.language;
        QStringList rows;
        for (QWidget *row : window->findChildren<QWidget *>(u"manufacturerOrderByUnit"_s)) {
            QStringList texts;
            for (const QLabel *label : row->findChildren<QLabel *>())
                texts << label->text();
            rows << texts.join(u'|');
        }
        ASSERT_EQ(rows.size(), 2) << c.language;
        // The quantity is the row's last label, so the text must end with it. That is stricter
        // than finding it somewhere: "6.71 m" followed by anything else would fail.
        EXPECT_TRUE(
            rows[0].contains(u"Crown molding"_s) && rows[0].endsWith(QString::fromUtf8(c.crown)))
            << c.language << " " << c.metric << ": " << rows[0].toStdString();
        EXPECT_TRUE(rows[1].contains(u"Quartz top"_s) && rows[1].endsWith(QString::fromUtf8(c.top)))
            << c.language << " " << c.metric << ": " << rows[1].toStdString();

        // The purchase order prints them as the page shows them.
        PurchaseOrderParties parties;
        // The PDF is told the measure through its parties, whereas the page takes it from the
        // container. Both are set from the same case, so the two outputs can be held against the
        // same strings.
        parties.metric = c.metric;
        const testsupport::TemporaryDataFolder folder;
        const QString printed = testsupport::runProgram(u"pdftotext"_s,
            { u"-layout"_s,
                folder.write(u"po.pdf"_s,
                    buildPurchaseOrderPdf(fulfillment, parties,
                        lookIn(QLocale(QString::fromLatin1(c.language))), QDate(2027, 1, 4))),
                u"-"_s })
                                    .out.simplified();
        for (const char *shown : { c.crown, c.top })
            EXPECT_TRUE(printed.contains(QString::fromUtf8(shown)))
                << c.language << " " << c.metric << ": " << printed.toStdString();
    }
}

// A São Paulo shop that works in Portuguese and measures in metres, with its own mail server: a
// sink on loopback.
class BrazilianShopOrder : public ManufacturerOrderTest {
protected:
    // Called from the base SetUp(), when the object is fully built, so this override is the one
    // used and `sink` already exists.
    [[nodiscard]] QStringList backendOptions() const override
    {
        return { u"--mail-authorities"_s, sink.authorities() };
    }

    void SetUp() override
    {
        // The sink must be running before the base SetUp() starts the backend, because the
        // backend's options are taken from it. The company's path comes after that call, since it
        // needs the user who signs in there.
        ASSERT_TRUE(sink.started()) << sink.failure().toStdString();
        ManufacturerOrderTest::SetUp();
        const QString company = u"/companies/"_s + container.read(authProvider).user->company->id;
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(company,
                    Json { { "name", "Marcenaria Sol" }, { "country", "BR" }, { "locale", "pt-BR" },
                        { "city", "São Paulo" }, { "state", "SP" },
                        { "address", "Rua Harmonia, 512" }, { "zip_code", "05435-000" } }));
        // Port, user name and password have to be those of `sink`, declared at the end of the
        // class; a change on one side only would keep the mail from being taken.
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->put(company + u"/settings/email-template/smtp"_s,
                                       Json { { "host", "127.0.0.1" }, { "port", sink.port() },
                                           { "encryption", "tls" }, { "username", "sol" },
                                           { "password", "Correct horse 42" },
                                           { "from_email", "pedidos@marcenariasol.example" },
                                           { "from_name", "Marcenaria Sol" } }));
        // The user's own settings, apart from the company's above: both are put to Brazilian
        // Portuguese, and the time zone belongs to the user.
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/auth/settings"_s,
                    Json { { "locale", "pt-BR" }, { "timezone", "America/Sao_Paulo" } }));
        authtest::measureIn(container, true);
    }

    // An accepted kitchen's order as the shop's quote holds it: boxes, a crown moulding by the
    // foot and a quartz top by the square foot (the quote keeps them in feet), 30 hinges and the
    // installation, which the maker has no part in.
    QString kitchenOrder()
    {
        const Json maker = post(u"/catalog/manufacturers"_s, Json { { "name", "Ipê Móveis" } });
        // Holds what all six lines have in common; SKU, unit, type or tax category are added one
        // by one where a line differs.
        const auto line = [](const char *name, double qty, double price) {
            return Json { { "name", name }, { "qty", qty }, { "unit_price", price } };
        };
        Json base = line("Balcão B60", 2, 1890.5);
        base["sku"] = "B60";
        Json wall = line("Aéreo W6072", 3, 1120.9);
        wall["sku"] = "W6072";
        Json crown = line("Moldura de coroa", 22, 48.75);
        crown["unit"] = "linear_ft";
        Json top = line("Tampo de quartzo", 42.75, 310.2);
        top["unit"] = "sqft";
        Json hinges = line("Dobradiça com amortecedor", 30, 22.4);
        hinges["type"] = "hardware";
        Json install = line("Instalação", 1, 2400);
        install["tax_category"] = "installation";
        const Json project = post(u"/projects"_s,
            Json { { "title", "Cozinha Almeida" }, { "address", "Rua Fradique Coutinho, 1200" },
                { "city", "São Paulo" }, { "state", "SP" } });
        // The order of the array gives the lines their numbers: the installation is the sixth and
        // is expected as "Linha 6" on the purchase order. The two lines with a SKU are the boxes,
        // 2 + 3 = 5.
        const QString quoteId = QString::fromStdString(idText(post(u"/quotes"_s,
            Json { { "project_id", idText(project) }, { "currency", "BRL" },
                { "line_items", Json::array({ base, wall, crown, top, hinges, install }) } })));
        post(u"/quotes/"_s + quoteId + u"/mark-accepted"_s, Json::object());
        const QString orderId
            = QString::fromStdString(idText(post(u"/orders/from-quote/"_s + quoteId,
                Json { { "payment_terms", "net_30" }, { "deposit_required", false } })));
        // The manufacturer is set through the API here, as choosing it on the page is covered by
        // the picker tests.
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->patch(u"/orders/"_s + orderId + u"/fulfillment"_s,
                                       Json { { "manufacturer_id", idText(maker) } }));
        return orderId;
    }

    testsupport::SmtpSink sink { u"sol"_s, u"Correct horse 42"_s };
    authtest::ImperialAfterwards imperialAfterwards;
};

// Placed from the page, the order reaches the maker as the shop's mail server took it: every line
// of the order in Portuguese and metres, and the purchase order the page downloads attached, the
// same text, on A4. The page and the purchase order are pictured in
// build/ui-renders/manufacturer-order-brazil-*.png and purchase-order-brazil-1.png.
TEST_F(BrazilianShopOrder, TheMakersMailHasEveryLineAndThePurchaseOrderTheUserDownloads)
{
    // Follows one order to its three readers: the page, the mail the sink took and the PDF the
    // user downloads. All three have to tell the same in Portuguese and in metres.
    const QString orderId = kitchenOrder();
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QLocale::Portuguese, QLocale::Brazil), QSize(1280, 900));
    ASSERT_TRUE(appears("manufacturerOrderMarkOrdered"));
    testsupport::settleLayouts();
    render(u"manufacturer-order-brazil-before"_s);
    QLineEdit *dealerPo = shownNamed("manufacturerOrderDealerPo")->findChild<QLineEdit *>();
    QTest::mouseClick(dealerPo, Qt::LeftButton);
    QTest::keyClicks(dealerPo, u"PO 2027-014"_s);
    QLineEdit *email = shownNamed("manufacturerOrderEmail")->findChild<QLineEdit *>();
    QTest::mouseClick(email, Qt::LeftButton);
    // The address isn't saved by a step of its own; the press on the button takes it along, and
    // the mail can only go out to it if that works.
    QTest::keyClicks(email, u"pedidos@ipemoveis.example"_s);
    click("manufacturerOrderMarkOrdered");
    // Given a longer limit of its own, since the mail has to be written and handed over to the
    // sink first. The count is compared with 1, so a second mail already there would fail too.
    ASSERT_TRUE(waitUntil([&] { return sink.messages().size() == 1; }, 30s))
        << sink.messages().size();
    ASSERT_TRUE(appears("manufacturerOrderStatuses"));
    testsupport::settleLayouts();
    render(u"manufacturer-order-brazil-after"_s);

    // The program that reads the mail must have succeeded before its output is parsed; otherwise
    // parsing would fail on text that isn't JSON and hide its error message.
    const testsupport::ProgramRun read = testsupport::readMailFile(sink.messages().at(0));
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const Json mail = Json::parse(read.out.toStdString());
    EXPECT_NE(mail.value("to", std::string()).find("pedidos@ipemoveis.example"), std::string::npos);
    EXPECT_EQ(mail["subject"], "Pedido de compra PO 2027-014 de Marcenaria Sol");
    const QString html = QString::fromStdString(mail.value("html", std::string()));
    // The lines as the mail words them: boxes with quantity and SKU, then the runs, areas and
    // pieces with their units, and the installation with the reason it is left out. The mail's
    // total says "módulos", the PDF's further down "caixas", so each is checked against its own
    // wording.
    for (const QString &line : { u"2 x B60 - Balcão B60"_s, u"3 x W6072 - Aéreo W6072"_s,
             u"Total: 5 módulos"_s, u"6,71 m - Moldura de coroa"_s, u"3,97 m² - Tampo de quartzo"_s,
             u"30 peças - Dobradiça com amortecedor"_s, u"Instalação (serviço, não mercadoria)"_s })
        EXPECT_TRUE(html.contains(line)) << line.toStdString() << "\n" << html.toStdString();
    ASSERT_EQ(mail["attachments"].size(), 1u) << read.out.toStdString();
    const Json attached = mail["attachments"][0];
    EXPECT_EQ(attached["file_name"], "PO-2027-014.pdf");
    EXPECT_TRUE(attached.value("pdf", false));

    // The same purchase order downloaded from the page once the order is placed.
    pickNextMenuEntry(u"pdf"_s);
    click("manufacturerOrderExport");
    ASSERT_TRUE(waitUntil([&] { return !savedFile(u"PO-2027-014.pdf"_s).isEmpty(); }));
    const QString downloaded = saved.filePath(u"PO-2027-014.pdf"_s);
    const QString text
        = testsupport::runProgram(u"pdftotext"_s, { u"-layout"_s, downloaded, u"-"_s }).out;
    // Compares the whole text of the attached PDF with that of the downloaded one, blanks and line
    // breaks included. What the maker gets is thus what the shop can save, although the two files
    // are made at different moments.
    EXPECT_EQ(QString::fromStdString(attached.value("text", std::string())), text);
    for (const QString &printed : { u"PEDIDO DE COMPRA"_s, u"Marcenaria Sol"_s, u"Ipê Móveis"_s,
             u"Cozinha Almeida"_s, u"Entregar em"_s, u"Total: 5 caixas"_s, u"6,71 m"_s,
             u"3,97 m²"_s, u"30 peças"_s, u"Linha 6: Instalação (serviço, não mercadoria)"_s })
        EXPECT_TRUE(text.simplified().contains(printed)) << printed.toStdString() << "\n"
                                                         << text.toStdString();
    // Looks for English words left in the Portuguese document, which the search for the expected
    // Portuguese ones can't show.
    for (const QString &english : { u"PURCHASE ORDER"_s, u"Ship to"_s, u"lin ft"_s, u"boxes"_s })
        EXPECT_FALSE(text.contains(english)) << english.toStdString();
    const QString info = testsupport::runProgram(u"pdfinfo"_s, { downloaded }).out;
    // A4 measures about 595 by 842 points, and pdfinfo adds the name of the format in brackets.
    // The decimals are left open in the pattern.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+595.* x 841.* \\(A4\\)"_s)))
        << info.toStdString();
    // Draws the first page alone, at 80 dots per inch. pdftoppm adds the page number and the
    // ending to the name it is given, which makes "purchase-order-brazil-1.png".
    testsupport::runProgram(u"pdftoppm"_s,
        { u"-png"_s, u"-r"_s, u"80"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, downloaded,
            testsupport::renderFolder() + u"/purchase-order-brazil"_s });
}

// One picture setting. `formWidth` is the width of the form inside the window, not of the window,
// and `language` is a locale name such as "pt_BR".
struct ScreenLook {
    int formWidth;
    bool dark;
    const char *language;
};

class ManufacturerOrderRender : public ManufacturerOrderTest,
                                public testing::WithParamInterface<ScreenLook> {
protected:
    // Saves the window under a name made of stage, width, language and theme, for example
    // "manufacturer-order-before-559-en-light.png", so no look overwrites another's picture. Each
    // picture is also checked for texts that can't be read, and the report lists them.
    void grab(const QString &stage)
    {
        const ScreenLook &c = GetParam();
        testsupport::settleLayouts();
        const QString name = u"manufacturer-order-%1-%2-%3-%4.png"_s.arg(stage)
                                 .arg(c.formWidth)
                                 .arg(QString::fromLatin1(c.language))
                                 .arg(c.dark ? u"dark"_s : u"light"_s);
        ASSERT_TRUE(window->grab().toImage().save(testsupport::renderFolder() + u'/' + name));
        const QStringList unreadable = testsupport::unreadableTexts(window);
        EXPECT_TRUE(unreadable.isEmpty()) << name.toStdString() << '\n'
                                          << unreadable.join(u'\n').toStdString();
    }
};

TEST_P(ManufacturerOrderRender, BeforeAndAfterOrderingWithReadableTexts)
{
    const ScreenLook &c = GetParam();
    // The theme and the user's settings are put in place before the page is opened, so that the
    // page is built with them from the start.
    testsupport::applyAppTheme(c.dark);
    // Dates follow the user's own settings: language and a zone with daylight saving.
    const bool portuguese = QByteArray(c.language) == "pt_BR";
    const bool spanish = QByteArray(c.language) == "es";
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/auth/settings"_s,
                                   Json { { "locale",
                                              portuguese    ? "pt-BR"
                                                  : spanish ? "es-ES"
                                                            : "en-US" },
                                       { "timezone",
                                           portuguese    ? "America/Sao_Paulo"
                                               : spanish ? "Europe/Madrid"
                                                         : "America/New_York" } }));
    // The settings were sent to the backend directly, past the provider, so it has to read them
    // again before the page uses them for its dates.
    testsupport::awaitTask(container.notifier(userSettingsProvider)->refresh());
    const QString orderId = orderWithBoxes();
    open(locationOf(routeids::orderFulfillment, { { u"id"_s, orderId } }),
        QLocale(QString::fromLatin1(c.language)), QSize(c.formWidth + 60, 1300));
    ASSERT_TRUE(appears("manufacturerOrderMarkOrdered"));
    testsupport::settleLayouts();
    auto *form = static_cast<ManufacturerOrderForm *>(shownNamed("manufacturerOrderForm"));
    // The window is sized so that the form itself is as wide as the look asks.
    for (int i = 0; i < 4 && form->width() != c.formWidth; ++i) {
        // Adds to the window what the form lacks: with a window of 619 and a form of 540 where 559
        // is wanted, it becomes 638. One step may not hit the width if the form doesn't grow pixel
        // by pixel with the window, hence up to four turns, and the ASSERT after them.
        window->resize(window->width() + c.formWidth - form->width(), 1300);
        testsupport::settleLayouts();
    }
    ASSERT_EQ(form->width(), c.formWidth);
    // The form changes its layout at 560: at 559 it must be narrow, at 560 it must not.
    EXPECT_EQ(form->isNarrow(), c.formWidth < 560);
    grab(u"before"_s);
    click("manufacturerOrderMarkOrdered");
    ASSERT_TRUE(appears("manufacturerOrderStatuses"));
    grab(u"after"_s);
    // The theme is set without naming a window, so it is put back to light for the tests that run
    // after this one.
    testsupport::applyAppTheme(false);
}

// Every language is pictured at 559 and at 560, on both sides of the change of layout, and every
// language in light and in dark, though not in all combinations of the two.
INSTANTIATE_TEST_SUITE_P(Looks, ManufacturerOrderRender,
    testing::Values(ScreenLook { 559, false, "en" }, ScreenLook { 560, false, "en" },
        ScreenLook { 559, true, "pt_BR" }, ScreenLook { 560, true, "pt_BR" },
        ScreenLook { 559, false, "es" }, ScreenLook { 560, true, "es" },
        ScreenLook { 559, true, "en" }, ScreenLook { 560, false, "pt_BR" }),
    [](const auto &info) {
        // Gives names such as "559_pt_BR_dark". googletest allows only letters, digits and
        // underscores here, and the names must differ, so two looks with the same three values
        // can't both be listed.
        return std::to_string(info.param.formWidth) + "_" + info.param.language
            + (info.param.dark ? "_dark" : "_light");
    });

} // namespace manufacturerorderscreentest

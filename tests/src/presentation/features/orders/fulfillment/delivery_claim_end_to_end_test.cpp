// A delivery checked and claimed against the backend stand-in, with the mouse: two boxes OK,
// one damaged with a photo and a note, the receiver's signature drawn; then the claim's e-mail
// prepared and sent, which the stand-in logs and marks the claim sent; the board marks the open
// claim, and the manufacturer order's claims resolve it.

#include "../../auth/screens/auth_screen_fixture.h"
#include "delivery_check_steps.h"

#include "app/picture_credentials_binding.h"
#include "core/network/api_client.h"
#include "core/services/image_picker_service.h"
#include "core/theme/tv_colors.h"
#include "presentation/common/projects/kanban_board/kanban_column_model.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"
#include "presentation/common/projects/kanban_card/project_fulfillment_mark.h"
#include "presentation/common/projects/project_fulfillment_provider.h"
#include "presentation/common/widgets/status/state_marks_view.h"
#include "presentation/features/orders/fulfillment/claim_screen.h"
#include "presentation/features/orders/fulfillment/delivery_check_photo_picker_provider.h"

#include "support/shown_child.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/segmented_button.h"
#include "ui/network_picture.h"
#include "ui/popup_menu.h"
#include "ui/text_area.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace deliveryclaimendtoendtest {

using authtest::Json;
using deliverychecksteps::mailTheClaims;
using deliverychecksteps::segment;
using deliverychecksteps::signThePad;
using testsupport::waitUntil;

// Stands in for the file chooser and answers with the one path it was given, so no system dialog
// opens during the test.
class CrushedBox final : public ImagePickingFacility {
public:
    explicit CrushedBox(QString path)
        : _path(std::move(path))
    { }
    // Without a camera there is no choice of source to make before the picture is picked.
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return { _path }; }
    // A copy each time: the chooser is asked more than once.
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return QString(_path);
    }

private:
    QString _path;
};

// Each test starts signed in as a company owner, with a manufacturer, a catalog line and an order
// of three lines already on the backend. Tests drive the screens with the mouse and use data() to
// read what the backend recorded, so a change on screen alone does not pass.
class DeliveryClaimEndToEnd : public authtest::AuthScreenTest {
protected:
    /// How many pixels of the card of `projectId` on the board, as painted, have the colour of
    /// the danger tone (the open-claim mark's square); -1 while the card is not on the board.
    int dangerPixelsOnTheCard() const
    {
        for (auto *column : window->findChildren<KanbanColumnView *>()) {
            const auto *model = qobject_cast<const KanbanColumnModel *>(column->model());
            // The model is null for a column with another kind of model, and the loop then ends
            // before it touches it.
            for (int row = 0; model && row < model->rowCount(); ++row) {
                if (model->project(row).id != projectId)
                    continue;
                // Takes only the card's rectangle from the painted column, so the danger colour on
                // other cards is not counted.
                const QRect card = column->visualRect(model->index(row));
                const QImage painted = column->viewport()->grab(card).toImage();
                const QRgb danger = TvColors::of(ui::theme())[u"danger"].rgb();
                int count = 0;
                for (int y = 0; y < painted.height(); ++y)
                    for (int x = 0; x < painted.width(); ++x)
                        count += painted.pixel(x, y) == danger ? 1 : 0;
                return count;
            }
        }
        return -1;
    }

    void SetUp() override
    {
        // The order matters: the backend must be in use before signing in, and the catalog and
        // order requests below need the session.
        ASSERT_TRUE(useBackend());
        // A fatal failure inside a helper ends only that helper; this macro ends the set-up as
        // well.
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // The backend serves its stored photos to the signed-in session only.
        bindPictureCredentials(container);
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        ASSERT_TRUE(picture.save(pictures.filePath(u"crushed.jpg"_s), "JPEG", 80));
        // Must be in place before a test opens the delivery check, which takes its picker from the
        // container.
        container.overrideWithValue(deliveryPhotoPickerProvider,
            std::shared_ptr<ImagePickingFacility>(
                new CrushedBox(pictures.filePath(u"crushed.jpg"_s))));
        // Posts the body and gives back the id of what was created, for use in the next request.
        const auto made = [this](const QString &path, const Json &body) {
            return data("POST", path, body)["id"].get<std::string>();
        };
        const std::string maker
            = made(u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } });
        // Kept in a member because catalogItem, called a few lines below, puts each new item in
        // this line.
        line = made(
            u"/catalog/lines"_s, Json { { "name", "Shaker" }, { "manufacturer_id", maker } });
        Json items = Json::array();
        // Three lines with four boxes in all: 2 + 1 + 1. Their order here decides the box numbers
        // the first test clicks.
        for (const auto &[sku, qty] : { std::pair { "B24", 2 }, { "W3030", 1 }, { "F3", 1 } })
            items.push_back(Json { { "catalog_item_id", catalogItem(sku) }, { "qty", qty } });
        const Json project = data("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } });
        projectId = QString::fromStdString(project["id"].get<std::string>());
        orderId = orderOf(projectId, items);
    }

    // Creates a new item on each call, even for the same SKU. A test that needs two lines of one
    // item has to call it once and use the id twice.
    std::string catalogItem(const char *sku)
    {
        return data("POST", u"/catalog/items"_s,
            Json { { "line_id", line }, { "sku", sku },
                { "description", std::string("Box ") + sku }, { "list_price", 100 } })["id"]
            .get<std::string>();
    }

    /// The order placed from an accepted quote of `project` priced with `items`.
    QString orderOf(const QString &project, const Json &items)
    {
        // An order is reached through four requests, each building on the one before: the quote,
        // its catalog pricing, its acceptance, and the order made from it.
        const std::string quote = data("POST", u"/quotes"_s,
            Json { { "project_id", project.toStdString() }, { "total", 400 },
                { "currency", "USD" } })["id"]
                                      .get<std::string>();
        const QString quotePath = u"/quotes/"_s + QString::fromStdString(quote);
        // Sent through the client directly because data() knows only GET and POST. The lines
        // priced here are the ones that later appear as boxes.
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(quotePath + u"/catalog-pricing"_s, Json { { "items", items } }));
        data("POST", quotePath + u"/mark-accepted"_s, Json::object());
        return QString::fromStdString(
            data("POST", u"/orders/from-quote/"_s + QString::fromStdString(quote),
                Json { { "payment_terms", "net_30" }, { "deposit_required", false } })["id"]
                .get<std::string>());
    }

    // Waits for the reply and takes the "data" part out of its envelope. GET ignores the body, and
    // any other method name is sent as a POST.
    Json data(const char *method, const QString &path, const Json &body = Json::object())
    {
        const auto client = container.read(apiClientProvider);
        if (QByteArray(method) == "GET")
            return testsupport::awaitTask(client->get(path)).data["data"];
        return testsupport::awaitTask(client->post(path, body)).data["data"];
    }

    QTemporaryDir pictures;
    // The id of the catalog line; the order and project ids below belong to the order made in
    // SetUp, while the other tests make their own.
    std::string line;
    QString orderId;
    QString projectId;
};

TEST_F(DeliveryClaimEndToEnd, ADamagedBoxIsCheckedClaimedAndSent)
{
    open(u"/orders/detail/"_s + orderId + u"/delivery-check"_s, QLocale(QLocale::English),
        QSize(1280, 1300));
    // The rows come with the fetched order; once the last one, box 2, is there, the other two can
    // be clicked.
    ASSERT_TRUE(waitUntil([this] { return segment(*window, 2, "damaged") != nullptr; }));
    // The stand-in numbers the boxes from 0, in the order's order.
    QTest::mouseClick(segment(*window, 0, "ok"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 1, "ok"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 2, "damaged"), Qt::LeftButton);
    // Note, photo button and thumbnail have the same names in each row, so they are looked up
    // inside this one.
    QWidget *damaged = window->findChild<QWidget *>(u"deliveryCheckBox_2"_s);
    QTest::mouseClick(
        damaged->findChild<QAbstractButton *>(u"deliveryCheckPhoto"_s), Qt::LeftButton);
    ASSERT_TRUE(
        waitUntil([&] { return damaged->findChild<QWidget *>(u"deliveryCheckThumbnail"_s); }));
    // The uploaded photo itself shows, not the broken-picture mark.
    ASSERT_TRUE(waitUntil([&] {
        // The thumbnail can exist before its picture has loaded, so its state is checked on each
        // try.
        const auto *picture = damaged->findChild<QWidget *>(u"deliveryCheckThumbnail"_s)
                                  ->findChild<ui::NetworkPicture *>();
        return picture && picture->state() == ui::NetworkPicture::State::Loaded;
    }));
    QTest::keyClicks(damaged->findChild<ui::TextField *>(u"deliveryCheckNote"_s)->lineEdit(),
        u"Side panel split"_s);
    // Signed before the save, whose button is clicked only once it is enabled.
    ASSERT_NO_FATAL_FAILURE(signThePad(*window));
    render(u"delivery-check-filled-1280-en"_s);
    clickWhenEnabled("deliveryCheckSave");

    // The check found a problem: the claim screen of the new delivery takes its place.
    ASSERT_TRUE(waitUntil([this] { return window->findChild<ClaimScreen *>() != nullptr; }))
        << notice().toStdString();
    // Read from the backend, not from the screen, to prove that the delivery was stored.
    const Json recorded = data("GET", u"/orders/"_s + orderId + u"/fulfillment"_s);
    ASSERT_EQ(recorded["deliveries"].size(), 1u);
    const Json &delivery = recorded["deliveries"][0];
    // A damaged box has arrived, so nothing is due and the order counts as delivered although a
    // claim is still to be sent.
    EXPECT_EQ(recorded["order"]["order_status"], "delivered");
    // The test types no name on this check, so the recorded one is not the result of anything
    // entered here.
    EXPECT_EQ(delivery["signed_by_name"], "Ana Souza");
    EXPECT_TRUE(delivery["signature_url"].is_string());
    EXPECT_EQ(delivery["items"][2]["status"], "damaged");
    EXPECT_EQ(delivery["items"][2]["note"], "Side panel split");
    EXPECT_TRUE(delivery["items"][2]["photo_url"].is_string());
    // The route ends in the id of the delivery just recorded, which ties the claim screen to that
    // delivery.
    EXPECT_EQ(location(),
        u"/orders/detail/"_s + orderId + u"/claim/"_s
            + QString::fromStdString(delivery["id"].get<std::string>()));
    render(u"delivery-claims-step-1280-en"_s);

    clickWhenEnabled("claimPrepare");
    ASSERT_TRUE(waitUntil([this] { return window->findChild<ui::TextField *>(u"claimTo"_s); }));
    auto *to = find<ui::TextField>("claimTo");
    // An address with nothing around the @ and the dot must be refused by the form, before any
    // e-mail goes out.
    QTest::keyClicks(to->lineEdit(), u"@."_s);
    clickWhenEnabled("claimSend");
    EXPECT_EQ(to->errorText(), u"Enter a valid e-mail"_s);
    // Without clearing, the valid address would be added to the refused one.
    to->lineEdit()->clear();
    // The blanks around the address are typed on purpose: it must be accepted with them, and the
    // recipient stored below has none.
    QTest::keyClicks(to->lineEdit(), u" claims@oakworks.test "_s);
    EXPECT_TRUE(to->errorText().isEmpty());
    render(u"delivery-claims-email-1280-en"_s);
    clickWhenEnabled("claimSend");
    // The sending finishes some time after the click, so the backend is asked again until the
    // claim is there and submitted.
    ASSERT_TRUE(waitUntil([this] {
        const Json claims = data("GET", u"/orders/"_s + orderId + u"/fulfillment"_s)["claims"];
        return claims.size() == 1 && claims[0]["status"] == "submitted";
    }));
    const Json claim = data("GET", u"/orders/"_s + orderId + u"/fulfillment"_s)["claims"][0];
    EXPECT_EQ(claim["sent_to"], "claims@oakworks.test");
    EXPECT_EQ(claim["kind"], "damaged");
    EXPECT_EQ(claim["photos"].size(), 1u);
    EXPECT_TRUE(backend->log().contains(u"claim to claims@oakworks.test"_s));

    // The project's card on the board marks the claim still waiting for the manufacturer.
    open(u"/projects/kanban"_s, QLocale(QLocale::English), QSize(1280, 800));
    // Reads the provider anew on each call, so the wait below sees its latest state.
    const auto board = [this] { return container.read(projectFulfillmentProvider); };
    ASSERT_TRUE(waitUntil([&] {
        // A value can be present while a newer one loads; waiting for the loading to end keeps an
        // old state from being checked.
        return board().hasValue() && !board().isLoading() && board().value().contains(projectId);
    }));
    // Built from the provider's value, this checks the mark's text and tone apart from how the
    // card is painted.
    const ProjectFulfillmentMark mark(board().value().value(projectId), AppLocalizations(u"en"_s));
    EXPECT_TRUE(mark.marks().contains(StateMark { u"1 open claim"_s, u"danger"_s }));
    // ...and the card as the board paints it carries the mark's square.
    EXPECT_TRUE(waitUntil([this] { return dangerPixelsOnTheCard() >= 64; }))
        << dangerPixelsOnTheCard();

    // The manufacturer order's claims resolve it.
    open(u"/orders/detail/"_s + orderId + u"/fulfillment"_s, QLocale(QLocale::English),
        QSize(1280, 1000));
    ASSERT_TRUE(waitUntil([this] {
        return testsupport::shownChild<QAbstractButton>(*window, u"manufacturerOrderClaimMenu"_s);
    }));
    // Set up before the click that opens the menu, so that the callback is waiting when the menu
    // appears.
    testsupport::whenShown<ui::PopupMenu>([](ui::PopupMenu *menu) {
        // Chooses the first action with the keyboard; the status read from the backend below shows
        // that it resolved the claim.
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(
        testsupport::shownChild<QAbstractButton>(*window, u"manufacturerOrderClaimMenu"_s),
        Qt::LeftButton);
    ASSERT_TRUE(waitUntil([this] {
        return data("GET", u"/orders/"_s + orderId + u"/fulfillment"_s)["claims"][0]["status"]
            == "resolved";
    }));
}

// Two lines of one base cabinet by hinge and a line of three walls: the first truck brings the
// left base missing and the right pair damaged, and leaves the walls for later; each problem
// line gets its own claim in one e-mail; the second truck brings the walls and the missing
// base, and only then is the order delivered.
TEST_F(DeliveryClaimEndToEnd, TwoTrucksDeliverTheOrderWithOneClaimPerProblemLine)
{
    // Created once and used for both hinge lines, so they share a catalog item and only the box
    // number tells them apart.
    const std::string base = catalogItem("B24");
    const QString birch = QString::fromStdString(
        data("POST", u"/projects"_s, Json { { "title", "Birch kitchen" } })["id"]
            .get<std::string>());
    const QString order = orderOf(birch,
        Json::array({ Json { { "catalog_item_id", base }, { "qty", 1 }, { "hinge", "L" } },
            Json { { "catalog_item_id", base }, { "qty", 2 }, { "hinge", "R" } },
            Json { { "catalog_item_id", catalogItem("W3030") }, { "qty", 3 } } }));
    const QString checkPath = u"/orders/detail/"_s + order + u"/delivery-check"_s;
    // Asks the backend on each call, so the same lambda serves before and after each truck.
    const auto fulfillment = [&] { return data("GET", u"/orders/"_s + order + u"/fulfillment"_s); };

    open(checkPath, QLocale(QLocale::English), QSize(1280, 1300));
    ASSERT_TRUE(waitUntil([this] { return segment(*window, 2, "not_on_truck") != nullptr; }));
    // 1 + 2 + 3: the summary counts boxes, not the three lines.
    EXPECT_EQ(find<QLabel>("deliveryCheckSummary")->text(), u"6 boxes"_s);
    QTest::mouseClick(segment(*window, 0, "missing"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 1, "damaged"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 2, "not_on_truck"), Qt::LeftButton);
    // The count is not touched, so it stands at the whole line, 2.
    EXPECT_EQ(window->findChild<QWidget *>(u"deliveryCheckBox_1"_s)
                  ->findChild<QLabel *>(u"deliveryCheckAffected"_s)
                  ->text(),
        u"2"_s);
    // The walls left for later take no count, photo or note.
    const auto *later = window->findChild<QWidget *>(u"deliveryCheckBox_2"_s);
    // Looks for a note field that is shown, since a hidden one may still exist in the row.
    EXPECT_FALSE(testsupport::shownChild<QWidget>(*later, u"deliveryCheckNote"_s));
    ASSERT_NO_FATAL_FAILURE(signThePad(*window));
    render(u"delivery-check-first-truck-1280-en"_s);
    clickWhenEnabled("deliveryCheckSave");

    ASSERT_TRUE(waitUntil([this] { return window->findChild<ClaimScreen *>() != nullptr; }))
        << notice().toStdString();
    Json recorded = fulfillment();
    ASSERT_EQ(recorded["deliveries"].size(), 1u);
    // The missing base and the three walls are still due, so recording a delivery does not move
    // the order on.
    EXPECT_EQ(recorded["order"]["order_status"], "ordered");
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"claimPrepare"_s); }));
    // One entry for the missing line and one for the damaged line; the walls left for later get
    // none.
    EXPECT_EQ(window->findChildren<QWidget *>(u"claimItem"_s).size(), 2);
    clickWhenEnabled("claimPrepare");
    ASSERT_TRUE(waitUntil([this] { return window->findChild<ui::TextField *>(u"claimTo"_s); }))
        << notice().toStdString();
    const QString message = find<ui::TextArea>("claimBody")->text();
    // The e-mail lists both lines with their own problem and count, 1 and 2, though they are of
    // the same catalog item.
    EXPECT_TRUE(message.contains(u"missing, 1 box(es)"_s)) << message.toStdString();
    EXPECT_TRUE(message.contains(u"damaged, 2 box(es)"_s)) << message.toStdString();
    QTest::keyClicks(find<ui::TextField>("claimTo")->lineEdit(), u"claims@oakworks.test"_s);
    clickWhenEnabled("claimSend");
    ASSERT_TRUE(waitUntil([&] {
        const Json claims = fulfillment()["claims"];
        // Both claims have to change with the one sending; a single submitted claim keeps the wait
        // going.
        return claims.size() == 2 && claims[0]["status"] == "submitted"
            && claims[1]["status"] == "submitted";
    })) << notice().toStdString();
    const Json claims = fulfillment()["claims"];
    // The box number is what proves that each line has its own claim, as the catalog item is the
    // same in both.
    EXPECT_EQ(claims[0]["box"], 0);
    EXPECT_EQ(claims[0]["kind"], "missing");
    EXPECT_EQ(claims[0]["qty"], 1);
    EXPECT_EQ(claims[1]["box"], 1);
    EXPECT_EQ(claims[1]["kind"], "damaged");
    EXPECT_EQ(claims[1]["qty"], 2);

    // The second truck is checked against the walls and the base still missing, not the
    // damaged pair, and delivers the order.
    open(checkPath, QLocale(QLocale::English), QSize(1280, 1300));
    // Row 2 was on the first check too, so the wait is for the segment in the window as reopened,
    // with the boxes now due.
    ASSERT_TRUE(waitUntil([this] { return segment(*window, 2, "ok") != nullptr; }));
    EXPECT_TRUE(window->findChild<QWidget *>(u"deliveryCheckBox_0"_s));
    // The damaged pair came with the first truck; it is claimed, but not due again.
    EXPECT_FALSE(window->findChild<QWidget *>(u"deliveryCheckBox_1"_s));
    // The missing base and the three walls: 1 + 3.
    EXPECT_EQ(find<QLabel>("deliveryCheckSummary")->text(), u"4 boxes"_s);
    QTest::mouseClick(segment(*window, 0, "ok"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 2, "ok"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(signThePad(*window));
    clickWhenEnabled("deliveryCheckSave");
    ASSERT_TRUE(waitUntil([&] { return fulfillment()["order"]["order_status"] == "delivered"; }))
        << notice().toStdString();
    recorded = fulfillment();
    ASSERT_EQ(recorded["deliveries"].size(), 2u);
    // Compares the items whole, so an extra line or field would fail. Box 1 is absent, and due_qty
    // equals ordered_qty because nothing of either line had come before.
    EXPECT_EQ(recorded["deliveries"][1]["items"],
        Json::array(
            { Json { { "box", 0 }, { "catalog_item_id", recorded["boxes"][0]["catalog_item_id"] },
                  { "sku", "B24" }, { "description", recorded["boxes"][0]["description"] },
                  { "ordered_qty", 1 }, { "due_qty", 1 }, { "status", "ok" },
                  { "delivered_qty", 1 } },
                Json { { "box", 2 }, { "catalog_item_id", recorded["boxes"][2]["catalog_item_id"] },
                    { "sku", "W3030" }, { "description", "Box W3030" }, { "ordered_qty", 3 },
                    { "due_qty", 3 }, { "status", "ok" }, { "delivered_qty", 3 } } }));
    // The second truck had no problems, so no claim was added to the two from the first.
    EXPECT_EQ(recorded["claims"].size(), 2u);

    // Nothing is left to check.
    open(checkPath, QLocale(QLocale::Spanish), QSize(1280, 900));
    // With no boxes due the check shows its empty state instead of rows; Spanish is used to cover
    // the translated text.
    ASSERT_TRUE(
        waitUntil([this] { return window->findChild<QWidget *>(u"deliveryCheckEmpty"_s); }));
    EXPECT_TRUE(waitUntil([this] {
        const auto labels
            = window->findChild<QWidget *>(u"deliveryCheckEmpty"_s)->findChildren<QLabel *>();
        return std::ranges::any_of(labels, [](const QLabel *label) {
            return label->text()
                == u"Todas las cajas de este pedido ya se recibieron o se reclamaron."_s;
        });
    }));
}

// The issue's kitchen: two base cabinets and three wall cabinets, shipped. The first truck
// brings all but one wall cabinet, which is claimed missing: the order is still in transit and
// cannot be called delivered. The second truck brings that cabinet: the order is delivered and
// the claim on it resolved, on the order's page and on the board.
TEST_F(DeliveryClaimEndToEnd, ABoxMissingFromTheFirstTruckKeepsTheOrderDueUntilItArrives)
{
    const QString walnut = QString::fromStdString(
        data("POST", u"/projects"_s, Json { { "title", "Walnut kitchen" } })["id"]
            .get<std::string>());
    const QString order = orderOf(walnut,
        Json::array({ Json { { "catalog_item_id", catalogItem("B24") }, { "qty", 2 } },
            Json { { "catalog_item_id", catalogItem("W3030") }, { "qty", 3 } } }));
    const QString fulfillmentPath = u"/orders/"_s + order + u"/fulfillment"_s;
    const auto fulfillment = [&] { return data("GET", fulfillmentPath); };
    // Moves the order through "ordered" to "in_transit" one request at a time, so that the status
    // a partial delivery must keep is not the one it started with.
    for (const char *status : { "ordered", "in_transit" })
        testsupport::awaitTask(container.read(apiClientProvider)
                                   ->patch(fulfillmentPath, Json { { "order_status", status } }));
    const QString checkPath = u"/orders/detail/"_s + order + u"/delivery-check"_s;
    const QString orderPage = u"/orders/detail/"_s + order + u"/fulfillment"_s;
    // The status the order's page shows chosen, and its claims' marks.
    const auto shownStatus = [this]() -> QString {
        auto *statuses
            = testsupport::shownChild<ui::SegmentedButton>(*window, u"manufacturerOrderStatuses"_s);
        // An empty string stands for "not shown yet" or "not exactly one chosen", so the waits
        // below simply try again.
        if (!statuses || statuses->selected().size() != 1)
            return {};
        // The selection is an index, turned into a status by its place in this list, which has to
        // follow the order of the segments. An index outside the list gives an empty string.
        return QStringList { u"ordered"_s, u"confirmed"_s, u"in_transit"_s, u"delivered"_s }.value(
            *statuses->selected().begin());
    };
    // Collects the labels of all claim rows in one list, so comparing it with a single label also
    // proves that there is just one claim mark.
    const auto claimMarks = [this] {
        QStringList marks;
        for (auto *row : window->findChildren<QWidget *>(u"manufacturerOrderClaim"_s)) {
            for (auto *view : row->findChildren<StateMarksView *>())
                for (const StateMark &mark : view->marks())
                    marks << mark.label;
        }
        return marks;
    };

    open(checkPath, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1280, 800));
    ASSERT_TRUE(waitUntil([this] { return segment(*window, 1, "missing") != nullptr; }));
    QTest::mouseClick(segment(*window, 0, "ok"), Qt::LeftButton);
    QTest::mouseClick(segment(*window, 1, "missing"), Qt::LeftButton);
    // One of the three walls did not come.
    auto *walls = window->findChild<QWidget *>(u"deliveryCheckBox_1"_s);
    // The count starts at the whole line, 3, and two clicks bring it to 1.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(
            walls->findChild<QAbstractButton *>(u"deliveryCheckMinus"_s), Qt::LeftButton);
    EXPECT_EQ(walls->findChild<QLabel *>(u"deliveryCheckAffected"_s)->text(), u"1"_s);
    ASSERT_NO_FATAL_FAILURE(signThePad(*window));
    clickWhenEnabled("deliveryCheckSave");
    ASSERT_TRUE(waitUntil([this] { return window->findChild<QWidget *>(u"claimPrepare"_s); }))
        << notice().toStdString();
    ASSERT_NO_FATAL_FAILURE(mailTheClaims(*window, u"claims@oakworks.test"_s));
    // The claim must be submitted before the order's page is opened, where its mark is expected to
    // read "Sent".
    ASSERT_TRUE(waitUntil([&] {
        const Json claims = fulfillment()["claims"];
        return claims.size() == 1 && claims[0]["status"] == "submitted";
    })) << notice().toStdString();
    // Two of the three walls came, but one is still due, and claiming it does not count as
    // receiving it.
    EXPECT_EQ(fulfillment()["order"]["order_status"], "in_transit");

    open(orderPage, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1280, 800));
    ASSERT_TRUE(waitUntil([&] { return shownStatus() == u"in_transit"_s; }))
        << shownStatus().toStdString();
    EXPECT_EQ(claimMarks(), QStringList { u"Sent"_s });
    render(u"delivery-first-truck-order-1280-en"_s);
    // Called delivered by hand while a wall cabinet is still due: refused, and the page keeps
    // what the order is.
    auto *statuses
        = testsupport::shownChild<ui::SegmentedButton>(*window, u"manufacturerOrderStatuses"_s);
    // The control has four equal segments, so 7/8 of its width is the middle of the last one,
    // "delivered".
    QTest::mouseClick(
        statuses, Qt::LeftButton, {}, QPoint(statuses->width() * 7 / 8, statuses->height() / 2));
    // The refusal reaches the user as a notice; waiting for it makes sure the request has been
    // answered before the status is read again.
    ASSERT_TRUE(waitUntil([this] { return notice().contains(u"still due"_s); }))
        << notice().toStdString();
    EXPECT_EQ(fulfillment()["order"]["order_status"], "in_transit");
    // The click may have moved the selection for a moment, so the page is given time to return to
    // the status the order really has.
    EXPECT_TRUE(waitUntil([&] { return shownStatus() == u"in_transit"_s; }))
        << shownStatus().toStdString();

    // The second truck brings the missing wall cabinet.
    open(checkPath, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1280, 800));
    ASSERT_TRUE(waitUntil([this] { return segment(*window, 1, "ok") != nullptr; }));
    // The base cabinets came with the first truck, so their row is gone, while the walls keep
    // their number 1.
    EXPECT_FALSE(window->findChild<QWidget *>(u"deliveryCheckBox_0"_s));
    // Of three walls two were delivered, so one is left: the check is of the rest of the line, not
    // of all it ordered.
    EXPECT_EQ(find<QLabel>("deliveryCheckSummary")->text(), u"1 box"_s);
    QTest::mouseClick(segment(*window, 1, "ok"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(signThePad(*window));
    clickWhenEnabled("deliveryCheckSave");
    ASSERT_TRUE(waitUntil([&] { return fulfillment()["order"]["order_status"] == "delivered"; }))
        << notice().toStdString();
    const Json settled = fulfillment();
    ASSERT_EQ(settled["claims"].size(), 1u);
    // Receiving the missing box settles its claim on the backend; nobody resolves it by hand as in
    // the first test.
    EXPECT_EQ(settled["claims"][0]["status"], "resolved");

    open(orderPage, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1280, 800));
    ASSERT_TRUE(waitUntil([&] { return shownStatus() == u"delivered"_s; }))
        << shownStatus().toStdString();
    // The same single claim as before, now with another mark.
    EXPECT_EQ(claimMarks(), QStringList { u"Resolved"_s });
    render(u"delivery-second-truck-order-1280-en"_s);
    // The board no longer marks an open claim on the project.
    open(u"/projects/kanban"_s, QLocale(QLocale::English, QLocale::UnitedStates), QSize(1280, 800));
    const auto board = [this] { return container.read(projectFulfillmentProvider); };
    ASSERT_TRUE(waitUntil([&] {
        // The project must be in the provider's value; otherwise the mark would be built from a
        // default value, and finding no open claim on it would prove nothing.
        return board().hasValue() && !board().isLoading() && board().value().contains(walnut);
    }));
    const ProjectFulfillmentMark mark(board().value().value(walnut), AppLocalizations(u"en"_s));
    // Other marks may remain on the project, so only labels that speak of an open claim are ruled
    // out.
    for (const StateMark &each : mark.marks())
        EXPECT_FALSE(each.label.contains(u"open claim"_s)) << each.label.toStdString();
}

} // namespace deliveryclaimendtoendtest

#include "core/network/api_client.h"
#include "core/utils/phone_formatter.h"
#include "core/utils/time/clock_timer.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/clients/client_avatar_button.h"
#include "presentation/common/media/entity_avatar_picker_sheet.h"
#include "presentation/common/settings/related_settings_menu_button.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/widgets/cards/responsive_card_grid.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/search_filter_panel.h"
#include "presentation/common/widgets/fields/select_all_checkbox.h"
#include "presentation/common/widgets/labels/highlighted_text.h"
#include "presentation/common/widgets/tables/virtual_table.h"
#include "presentation/common/widgets/tables/virtual_table_body.h"
#include "presentation/common/widgets/tables/virtual_table_row.h"
#include "presentation/features/clients/client_list/client_delete_dialog.h"
#include "presentation/features/clients/client_list/clients_list_screen.h"
#include "presentation/features/clients/client_list/paginated_clients_notifier.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/paint_log.h"
#include "support/refused_requests.h"
#include "support/when_shown.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/progress/pull_to_refresh.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace clientslisttest {

using authtest::Json;

/// The clients list against the backend stand-in, signed in as the owner of a company.
class ClientsList : public authtest::AuthScreenTest {
protected:
    // The backend has to stand before anyone can sign in, and a failed sign-in stops the test here
    // rather than in each later request.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    }

    // Sends the request with the session of whoever is signed in, waits for the answer and hands
    // back the `data` member of its JSON body.
    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    // Dumping the id and dropping the quotes gives the same text for an id sent as a number or as
    // a string.
    QString client(const Json &body)
    {
        return QString::fromStdString(post(u"/clients"_s, body)["id"].dump()).remove(u'"');
    }

    // Asks the backend itself, so a test can tell what was stored from what the screen shows. It
    // reads a single page of up to 100.
    Json storedClients()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/clients?per_page=100"_s))
            .data["data"];
    }

    // `loaded` is the number of clients on screen after the first load, not the number stored:
    // with 120 stored it is 50, a full first page. A timeout is recorded as a failure but does not
    // end the test, so callers check the result for null.
    ClientsListScreen *openList(
        int loaded, const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(520, 900))
    {
        open(u"/clients"_s, locale, size);
        ClientsListScreen *screen = nullptr;
        // The screen is looked up on each poll, as it need not exist yet when `open` returns.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            screen = window->findChild<ClientsListScreen *>();
            return screen && screen->shownClients().size() == loaded;
        }));
        return screen;
    }

    // Brings the list into the given view. Its ASSERT only leaves this helper, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop as well.
    void showMode(ClientsListScreen *screen, ListViewMode mode)
    {
        // The one button switches between the two views, so a click while the wanted one is
        // showing would lead away from it.
        if (screen->mode() != mode)
            QTest::mouseClick(find<QAbstractButton>("clientsViewMode"), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return shows(mode == ListViewMode::table ? "clientsTable" : "clientsCards"); }));
    }

    // Names repeat, for instance once per row, and hidden widgets keep theirs. One visible bearer
    // of the name is enough.
    bool shows(const char *name) const
    {
        for (auto *widget : window->findChildren<QWidget *>(QString::fromLatin1(name)))
            if (widget->isVisible())
                return true;
        return false;
    }

    // Gives the first visible widget of the name and type, or null. A null is normal while a view
    // is being built, so most callers ask inside a poll.
    template <typename T> T *shownNamed(const char *name) const
    {
        for (auto *widget : window->findChildren<T *>(QString::fromLatin1(name)))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }

    /// Stores `count` clients named "Client 000", "Client 001" and on.
    void numberedClients(int count)
    {
        // Three padded digits make the order of the names as text equal to their order as numbers
        // ("Client 009" before "Client 010"), which `topmostInView` builds on.
        for (int i = 0; i < count; ++i)
            client(Json {
                { "name", QString(u"Client %1"_s).arg(i, 3, 10, QChar(u'0')).toStdString() } });
    }

    /// The visible widget of that name in the row or card that shows the client's name.
    template <typename T> T *inRowOf(const QString &clientName, const char *childName) const
    {
        // Starts from the visible label with the name and climbs to the nearest ancestor that
        // holds a row or card menu. That ancestor is taken as the whole row or card, and the child
        // is searched in it.
        for (const char *name : { "clientRowName", "clientCardName" }) {
            for (auto *label : window->findChildren<QLabel *>(QString::fromLatin1(name))) {
                // Compares with the label's shown text, which may end in an ellipsis. Callers
                // therefore pass the beginning of a long name.
                if (!label->isVisible() || !label->text().contains(clientName))
                    continue;
                for (QWidget *up = label->parentWidget(); up; up = up->parentWidget()) {
                    if (!up->findChild<QWidget *>(u"clientRowActions"_s)
                        && !up->findChild<QWidget *>(u"clientCardMenu"_s))
                        continue;
                    // The first ancestor with a menu settles the answer, even when the child is
                    // not in it. Null can thus mean that the row exists without that child, which
                    // the narrow table test uses.
                    return up->findChild<T *>(QString::fromLatin1(childName));
                }
            }
        }
        return nullptr;
    }

    // Has to be called before the click that opens the menu, as it only prepares what happens once
    // one is shown. The entry is made active and taken with Return, as a keyboard user would.
    static void chooseFromMenu(const QString &value)
    {
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    }

    // Like the menu helper, this is set up ahead of the action that brings up the dialog.
    static void confirmNextDialog()
    {
        testsupport::whenShown<ConfirmationDialogView>([](ConfirmationDialogView *dialog) {
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        });
    }

    // Expects the search to be closed, since the same button also closes it. Returns once the
    // filter chips can be clicked.
    void openSearch()
    {
        QTest::mouseClick(find<QAbstractButton>("clientsListSearchToggle"), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsSearchPanel"); }));
        auto *panel = find<SearchFilterPanel>("clientsSearchPanel");
        // The panel may come up with its filters already open; a click on the toggle would then
        // hide them.
        if (!panel->filtersShown())
            QTest::mouseClick(panel->toggleButton(), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientStatusChip_inactive"); }));
    }

    /// Clicks the visible button of that name once there is one; chips are built again after
    /// each change.
    void clickShown(const char *name)
    {
        // The pointer is set by the poll itself, so the click goes to the button just seen and not
        // to one from before a rebuild.
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return (button = shownNamed<QAbstractButton>(name)) != nullptr;
        })) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Read access to the list's paging, search and filter state, for checks that the widgets alone
    // cannot settle.
    const PaginatedClientsNotifier &notifier()
    {
        return *container.notifier(paginatedClientsProvider);
    }

    /// Adds Fay to the owner's company in `role` and signs her in in place of the owner.
    void signInAsMember(const char *role)
    {
        // The company's id and the request to add a member both need the owner's session, so they
        // come before the login that replaces it.
        const QString company = container.read(authProvider).user->company->id;
        post(u"/companies/"_s + company + u"/team/create-with-user"_s,
            Json { { "name", "Fay" }, { "email", "fay@shop.com" }, { "password", "fay-secret-1" },
                { "role", role }, { "facility_ids", Json::array() } });
        ASSERT_TRUE(testsupport::awaitTask(
            container.notifier(authProvider)->login(u"fay@shop.com"_s, u"fay-secret-1"_s)));
    }

    /// Deletes the clients in another session of the owner's, of which the list hears nothing.
    void deleteElsewhere(const QStringList &ids)
    {
        // A network manager of its own keeps these requests out of the application's client, and
        // with it out of the list's state.
        QNetworkAccessManager network;
        // Waits for one reply, records a failure for a status of 300 or above with the answer as
        // its message, and returns the body.
        const auto send = [&](QNetworkReply *reply) {
            EXPECT_TRUE(testsupport::waitUntil([reply] { return reply->isFinished(); }));
            const QByteArray answer = reply->readAll();
            EXPECT_LT(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 300)
                << answer.toStdString();
            reply->deleteLater();
            return answer;
        };
        // This session logs in by itself and takes its token from `data.token` of the answer; each
        // removal below carries it as a bearer header.
        QNetworkRequest login(QUrl(backend->baseUrl() + u"/auth/login"_s));
        login.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        login.setRawHeader("Accept", "application/json");
        const Json session = Json::parse(send(network.post(login,
            QByteArrayLiteral(R"({"email": "ana@shop.com", "password": "correct horse"})"))));
        // An empty list of ids logs in and deletes nothing.
        for (const QString &id : ids) {
            QNetworkRequest removal(QUrl(backend->baseUrl() + u"/clients/"_s + id));
            removal.setRawHeader("Accept", "application/json");
            removal.setRawHeader("Authorization",
                "Bearer " + QByteArray::fromStdString(session["data"]["token"].get<std::string>()));
            send(network.deleteResource(removal));
        }
    }

    /// The names on the rows of the table as shown.
    [[nodiscard]] QStringList shownRowNames() const
    {
        // Uses the full text, so that an ellipsis does not matter, and sorts it, so that the
        // comparison does not depend on the order of the rows.
        QStringList names;
        for (auto *name : window->findChildren<ElidedLine *>(u"clientRowName"_s))
            if (name->isVisible())
                names.append(name->fullText());
        names.sort();
        return names;
    }

    /// The values of the entries the bulk action menu offers.
    QStringList bulkMenuValues()
    {
        // The callback fills this local list through a reference, so the menu has to be shown and
        // closed before the function returns. Nothing is chosen in it.
        QStringList values;
        testsupport::whenShown<ui::PopupMenu>([&values](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    values.append(action->data().toString());
            menu->close();
        });
        QTest::mouseClick(
            find<QWidget>("clientsBulkMenu")->findChild<ui::Chip *>(), Qt::LeftButton);
        return values;
    }

    /// The table row that shows the client's name.
    [[nodiscard]] VirtualTableRow *tableRowOf(const QString &clientName) const
    {
        // Climbs from the row's menu button to the enclosing table row. Null while no visible row
        // shows the name, so it can be polled.
        auto *actions = inRowOf<QWidget>(clientName, "clientRowActions");
        for (QWidget *up = actions; up; up = up->parentWidget())
            if (auto *row = qobject_cast<VirtualTableRow *>(up))
                return row;
        return nullptr;
    }

    /// The e-mail, the phone and the city of Blue Oak's row stand on one line; headings and
    /// type chips too long for their columns end in an ellipsis, whole in their tooltips.
    void expectRowTextsOnOneLine()
    {
        // Meant for the wide table: there the columns 3, 4 and 5 are the e-mail, the phone and the
        // city. In the narrow table those columns are not laid out.
        VirtualTableRow *row = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] { return (row = tableRowOf(u"Blue Oak"_s)); }));
        // The wide row's e-mail, phone and city.
        EXPECT_EQ(row->cellText(3), u"orders@blueoak.com"_s);
        EXPECT_EQ(row->cellText(4), PhoneFormatter::format(u"5125550100"_s));
        EXPECT_EQ(row->cellText(5), u"Austin"_s);
        // The e-mail cell is the measure: equal top and height in the other two mean that none of
        // them wrapped or slid.
        for (const int column : { 4, 5 }) {
            EXPECT_EQ(row->cellRect(column).top(), row->cellRect(3).top()) << column;
            EXPECT_EQ(row->cellRect(column).height(), row->cellRect(3).height()) << column;
        }
    }

    /// Every heading of the table and every type chip shows its whole text, or ends in an
    /// ellipsis with the whole text in its tooltip: none is cut at an edge.
    void expectNoTableTextCut()
    {
        // Checks the header's labels and the type chips together; hidden and empty ones are passed
        // over.
        QList<QLabel *> labels
            = shownNamed<QWidget>("virtualTableHeader")->findChildren<QLabel *>();
        labels += window->findChildren<QLabel *>(u"clientRowType"_s);
        for (QLabel *label : labels) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            // `text()` is what the label shows, already shortened where needed, so it must fit its
            // own room. A shortened text also needs a tooltip to hold the rest.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                label->contentsRect().width())
                << label->text().toStdString();
            if (label->text().endsWith(u'…'))
                EXPECT_FALSE(label->toolTip().isEmpty()) << label->text().toStdString();
        }
    }

    /// The projects of each row end where their right-aligned heading ends: the rows and the
    /// header share their column widths.
    void expectCellsUnderTheirHeadings()
    {
        // Finds the right-aligned heading and compares the edge where it ends with the end of the
        // projects cell in each visible row.
        auto *table = shownNamed<VirtualTable>("clientsTable");
        QLabel *heading = nullptr;
        for (auto *label : shownNamed<QWidget>("virtualTableHeader")->findChildren<QLabel *>())
            if (label->alignment() & Qt::AlignRight)
                heading = label;
        ASSERT_NE(heading, nullptr);
        // Header and rows have different parents, so both edges are mapped to the table before
        // they are compared.
        const int end = heading->mapTo(table, QPoint(heading->width(), 0)).x();
        // Only the direct children of the viewport are taken, which are the rows themselves.
        const QList<VirtualTableRow *> rows
            = table->body()->viewport()->findChildren<VirtualTableRow *>(
                Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(rows.isEmpty());
        for (VirtualTableRow *row : rows) {
            if (!row->isVisible())
                continue;
            // The projects: the third column of a narrow row, the seventh of a wide one.
            const int projects = row->cellCount() == 4 ? 2 : 6;
            // The figure is looked for as painted by the row, not as a child widget, so its place
            // comes from `cellRect`.
            ASSERT_TRUE(row->paintsCell(projects));
            const QRect cell = row->cellRect(projects);
            // QRect::right() is the last pixel inside, one short of the edge. A cell starting at
            // 100 and 60 wide has right() 159 and ends at 160, which is how the heading's edge is
            // counted.
            EXPECT_EQ(row->mapTo(table, QPoint(cell.right() + 1, 0)).x(), end)
                << row->cellText(projects).toStdString();
        }
    }

    /// Whether the empty view on screen offers any button.
    [[nodiscard]] bool emptyViewHasAction() const
    {
        // Requires the empty view to exist; buttons that are there but hidden do not count.
        for (auto *button : find<QWidget>("clientsListEmpty")->findChildren<QAbstractButton *>())
            if (button->isVisible())
                return true;
        return false;
    }
};

// 120 clients make pages of 50, 50 and 20, so the list has to pass through 100 and then 120.
TEST_F(ClientsList, PagesLoadAsTheTableNearsItsEndAndStopAtTheLast)
{
    numberedClients(120);
    ClientsListScreen *screen = openList(50);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
    for (const int loaded : { 100, 120 }) {
        // Each poll scrolls to the end anew, because the maximum grows as rows are added. A poll
        // that finds no visible table just tries again.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            if (auto *table = shownNamed<VirtualTable>("clientsTable"))
                table->body()->verticalScrollBar()->setValue(
                    table->body()->verticalScrollBar()->maximum());
            return screen->shownClients().size() == loaded;
        })) << screen->shownClients().size();
    }
    // The total in the header is the count of all clients.
    EXPECT_EQ(find<QLabel>("clientsListTotal")->text(), u"120"_s);
    window->resize(1280, 720);
    ASSERT_TRUE(testsupport::finishAnimations(*window));
    render(u"clients-list-table-1280"_s);
}

// 40 clients fit into the first page, so no further page loads while the painting is measured.
TEST_F(ClientsList, BothListsScrollUnderTheNewClientButtonByMovingTheirPixels)
{
    numberedClients(40);
    ClientsListScreen *screen = openList(40, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_NE(screen, nullptr);
    auto *button = find<QWidget>("clientsListNew");
    for (const ListViewMode mode : { ListViewMode::table, ListViewMode::cards }) {
        SCOPED_TRACE(mode == ListViewMode::table ? "table" : "cards");
        ASSERT_NO_FATAL_FAILURE(showMode(screen, mode));
        // Movement and layout must have come to rest first: a late repaint would otherwise be
        // counted against the scrolling.
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        testsupport::settleLayouts();
        // What moves differs by view: the table scrolls the contents of its viewport, the grid a
        // widget inside its scroll area.
        QAbstractScrollArea *list = nullptr;
        QWidget *scrolled = nullptr;
        if (auto *table = shownNamed<VirtualTable>("clientsTable")) {
            list = table->body();
            scrolled = list->viewport();
        } else if (auto *grid = shownNamed<ResponsiveCardGrid>("clientsCards")) {
            list = grid->scrollArea();
            scrolled = grid->scrollArea()->widget();
        }
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(button->isVisible());
        // The button stands over the list's view, inside its bottom right corner.
        const QRect view(list->viewport()->mapTo(window, QPoint()), list->viewport()->size());
        EXPECT_TRUE(view.contains(QRect(button->mapTo(window, QPoint()), button->size())));
        // The floating button is passed along because it lies over the list, and what is under and
        // around it has to be painted afresh as the pixels move.
        testsupport::expectScrollsPaintOnlyWhatComesIntoView(
            *window, *list->verticalScrollBar(), *scrolled, button);
    }
}

// Runs the paging tests once for the table and once for the cards. Its helpers take the mode as an
// argument and hide how the two views are built.
class ClientsListNextPage : public ClientsList, public testing::WithParamInterface<ListViewMode> {
protected:
    /// The scroll bar of the list shown as `mode`.
    QScrollBar *listBar(ListViewMode mode)
    {
        // The view of that mode has to be on screen. Callers ask again after a change instead of
        // keeping the bar.
        if (mode == ListViewMode::table)
            return shownNamed<VirtualTable>("clientsTable")->body()->verticalScrollBar();
        return shownNamed<ResponsiveCardGrid>("clientsCards")->scrollArea()->verticalScrollBar();
    }

    // The ids in list order, read from the screen's data and not from its widgets, so clients
    // without a built row are included.
    static QStringList clientIdsShown(const ClientsListScreen *screen)
    {
        QStringList ids;
        for (const Client &shown : screen->shownClients())
            ids.append(shown.id);
        return ids;
    }

    /// The first client's card or row still in view.
    QWidget *topmostInView(ListViewMode mode)
    {
        // Rows are built a little beyond the view, so being visible is not enough: an empty
        // visible region means scrolled out. The first hit is the topmost, as `builtRows` is
        // walked in order.
        if (mode == ListViewMode::table) {
            auto *table = shownNamed<VirtualTable>("clientsTable");
            for (const int row : table->builtRows()) {
                QWidget *line = table->rowWidget(row);
                if (line->isVisible() && !line->visibleRegion().isEmpty())
                    return line;
            }
            return nullptr;
        }
        // Cards are found in no useful order, so the smallest name wins. That is the topmost one
        // only for names such as those of `numberedClients`.
        QLabel *topmost = nullptr;
        for (auto *label : window->findChildren<QLabel *>(u"clientCardName"_s)) {
            if (label->isVisible() && !label->visibleRegion().isEmpty()
                && (!topmost || label->text() < topmost->text()))
                topmost = label;
        }
        return topmost;
    }
};

// With 60 clients the second page adds 10. The test holds on to one widget of the first page and
// checks that the same object is still there, visible and unmoved.
TEST_P(ClientsListNextPage, AddsItsClientsWithoutBuildingTheShownOnesAgain)
{
    numberedClients(60);
    ClientsListScreen *screen = openList(50);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, GetParam()));
    ASSERT_TRUE(testsupport::waitUntil([&] { return topmostInView(GetParam()); }));
    // At the end of the first page, the next one is asked for; the topmost card in view is in
    // a full row, which the next page leaves as it is, as it leaves the table's rows.
    QScrollBar *bar = listBar(GetParam());
    // Going to the end asks for the next page. The queued work then builds the rows at that place,
    // so that the widget remembered next is one in view there.
    bar->setValue(bar->maximum());
    testsupport::runQueuedWork();
    // A QPointer turns null when its widget is destroyed, which is how a rebuild shows.
    const QPointer<QWidget> kept(topmostInView(GetParam()));
    ASSERT_FALSE(kept.isNull());
    const int scrolled = listBar(GetParam())->value();
    // Waits for the loading flag too, as the new clients may be there before the load is wholly
    // finished.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return screen->shownClients().size() == 60 && !notifier().isLoadingMore();
    })) << screen->shownClients().size();
    // Deleting a rebuilt list's rows waits for the event loop: let it run.
    testsupport::runQueuedWork();
    // deleteLater() only posts an event, and plain event processing may leave it waiting. Sending
    // it here makes sure that a widget marked for deletion is really gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(kept.isNull()) << "the first page's rows were built again";
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(listBar(GetParam())->value(), scrolled) << "the list moved under the reader";
}

/// Refuses every request for a later page of the clients list while `refusing`, as a server
/// that failed would; counts the requests for one.
std::shared_ptr<testsupport::RefusedRequests> laterPagesRefused()
{
    // Matches by path and by a `page` above 1. The first page passes, and so does a request
    // without a page, such as the one that stores a client.
    return std::make_shared<testsupport::RefusedRequests>([](const http::RequestOptions &options) {
        return options.path.endsWith(u"/clients"_s)
            && std::ranges::any_of(options.query, [](const auto &pair) {
                   return pair.first == u"page"_s && pair.second.toInt() > 1;
               });
    });
}

// The heights a widget took, one per resize.
class HeightLog final : public QObject {
public:
    // Watches from the moment it is made; Qt drops the filter by itself when this object is
    // destroyed.
    explicit HeightLog(QWidget *watched) { watched->installEventFilter(this); }
    QList<int> heights;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only looks on: returning false lets the widget handle its resize. A change of width
        // alone adds an entry as well.
        if (event->type() == QEvent::Resize)
            heights.append(static_cast<QResizeEvent *>(event)->size().height());
        return false;
    }
};

// While pages are left, the line under the rows keeps its room: a page asked for and its coming
// leave the list's height alone, which would otherwise be laid out and painted whole at each
// page. The last page takes the room back.
TEST_P(ClientsListNextPage, KeepsTheListsHeightWhileAPageLoadsAndComes)
{
    // 120 clients give a middle page, after which 20 are still left, and a last one. The height
    // must hold through the first and may grow after the second.
    numberedClients(120);
    ClientsListScreen *screen = openList(50);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, GetParam()));
    ASSERT_TRUE(testsupport::waitUntil([&] { return topmostInView(GetParam()); }));
    // Qt places a scroll bar in a container inside the scroll area, so the area is two parents up.
    // The cast below fails the test if that does not hold.
    QWidget *area = listBar(GetParam())->parentWidget()->parentWidget();
    ASSERT_NE(qobject_cast<QAbstractScrollArea *>(area), nullptr);
    // Once the table's heading has its height.
    testsupport::runQueuedWork();
    const int before = area->height();
    // Installed after the height is noted and before the scroll, so that it sees the whole load.
    HeightLog resized(area);
    QScrollBar *bar = listBar(GetParam());
    bar->setValue(bar->maximum());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return screen->shownClients().size() == 100 && !notifier().isLoadingMore();
    })) << screen->shownClients().size();
    testsupport::runQueuedWork();
    // The log also catches a height that changed and came back, for which the comparison of the
    // two end values would be blind.
    EXPECT_TRUE(resized.heights.isEmpty())
        << "the list's height changed: "
        << testing::PrintToString(std::vector<int>(resized.heights.begin(), resized.heights.end()));
    EXPECT_EQ(area->height(), before);
    // The line under the rows is still there without its loading sign: 100 of 120 are shown, so
    // there is another page to come.
    EXPECT_TRUE(shows("clientsNextPage")) << "the room under the rows went";
    EXPECT_FALSE(shows("clientsLoadingMore"));
    render(u"clients-list-pages-left-"_s
        + (GetParam() == ListViewMode::table ? u"table"_s : u"cards"_s));

    // Loading the third page completes the list. The line then goes, and the area becomes taller
    // than it was.
    bar = listBar(GetParam());
    bar->setValue(bar->maximum());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return screen->shownClients().size() == 120 && !notifier().isLoadingMore();
    })) << screen->shownClients().size();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !shows("clientsNextPage"); }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return area->height() > before; }));
}

// The refusal is in place before the list opens, so the second page fails at its first request.
// The test then checks the message, that nothing is asked again unbidden, and that the retry
// completes the list.
TEST_P(ClientsListNextPage, ALaterPageThatFailsShowsWhyUnderTheRowsAndRetryLoadsIt)
{
    numberedClients(60);
    const auto refused = laterPagesRefused();
    container.read(httpClientProvider)->addInterceptor(refused);
    ClientsListScreen *screen = openList(50);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, GetParam()));
    const QStringList firstPage = clientIdsShown(screen);
    QScrollBar *bar = listBar(GetParam());
    bar->setValue(bar->maximum());
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsNextPageRetry"); }));
    auto *error = shownNamed<QLabel>("clientsNextPageError");
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->text().isEmpty());
    // The ids are compared in order: a failed page must neither drop, repeat nor move the clients
    // already there.
    EXPECT_EQ(clientIdsShown(screen), firstPage) << "the rows loaded were lost";
    EXPECT_TRUE(shows(GetParam() == ListViewMode::table ? "clientsTable" : "clientsCards"));
    // Scrolling on at the end does not ask again by itself: only the button does.
    const int asked = refused->asked;
    bar = listBar(GetParam());
    // Setting a bar to the value it has emits nothing. Going one step back and then to the end
    // makes it a real scroll that could ask for the page.
    bar->setValue(bar->maximum() - 1);
    bar->setValue(bar->maximum());
    testsupport::runQueuedWork();
    EXPECT_EQ(refused->asked, asked);

    // From here on the interceptor lets requests through but still counts them, which the check
    // after the retry relies on.
    refused->refusing = false;
    QTest::mouseClick(shownNamed<QAbstractButton>("clientsNextPageRetry"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return screen->shownClients().size() == 60 && !shows("clientsNextPage");
    })) << screen->shownClients().size();
    // Exactly one more request: the click asks once, and the answer does not set off another.
    EXPECT_EQ(refused->asked, asked + 1);
    const QStringList all = clientIdsShown(screen);
    // 60 clients with 60 different ids and the first 50 unchanged mean that the retried page was
    // added at the end, not loaded over the others.
    EXPECT_EQ(all.mid(0, 50), firstPage);
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), 60) << "a client is shown twice";
    // The clients of the page asked again are the ones under the rows.
    bar = listBar(GetParam());
    // The last client's row is built only when the view reaches it, so each poll scrolls to the
    // current end before looking.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        bar->setValue(bar->maximum());
        return inRowOf<QWidget>(screen->shownClients().last().name,
                   GetParam() == ListViewMode::table ? "clientRowActions" : "clientCardMenu")
            != nullptr;
    }));
}

// The generated names are "table" and "cards", so a failure tells which view it concerns.
INSTANTIATE_TEST_SUITE_P(Modes, ClientsListNextPage,
    testing::Values(ListViewMode::table, ListViewMode::cards),
    [](const auto &info) { return info.param == ListViewMode::table ? "table" : "cards"; });

// Lends the paging helpers to a plain TEST_F. GetParam() has no value there, so such a test must
// pass the mode itself.
class ClientsListNextPageLooks : public ClientsListNextPage { };

// Opens a new window for each of three languages and two sizes, six in all, and meets the same
// failed page in each.
TEST_F(ClientsListNextPageLooks, AFailedLaterPageReadsWholeInEachLanguageWideAndNarrow)
{
    numberedClients(60);
    // Stays in place for the whole test, so that each new list fails at its second page again.
    container.read(httpClientProvider)->addInterceptor(laterPagesRefused());
    QString englishMessage;
    QString englishRetry;
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const QSize size : { QSize(500, 900), QSize(1280, 720) }) {
            const QString label
                = u"%1 at %2"_s.arg(QString::fromLatin1(language)).arg(size.width());
            // The router and the window of the pass before are let go, and the pointer is cleared
            // until `openList` makes a new window.
            appRouter.reset();
            delete window;
            window = nullptr;
            // The list starts over, so that its failure is met in this window's language.
            container.invalidate(paginatedClientsProvider);
            ClientsListScreen *screen = openList(50, QLocale(QString::fromLatin1(language)), size);
            ASSERT_NE(screen, nullptr) << label.toStdString();
            // The size picks the view: 500 wide shows cards, 1280 the table.
            const ListViewMode mode
                = size.width() < 600 ? ListViewMode::cards : ListViewMode::table;
            ASSERT_NO_FATAL_FAILURE(showMode(screen, mode));
            QScrollBar *bar = listBar(mode);
            bar->setValue(bar->maximum());
            ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsNextPageRetry"); }))
                << label.toStdString();
            // The row stands under the last rows: the end of the list brings it into view.
            ASSERT_TRUE(testsupport::waitUntil([&] {
                // The failure row itself makes the contents longer, so the end is looked up and
                // scrolled to on each poll until part of the row is in view.
                bar = listBar(mode);
                bar->setValue(bar->maximum());
                return !shownNamed<QWidget>("clientsNextPage")->visibleRegion().isEmpty();
            })) << label.toStdString();
            ASSERT_TRUE(testsupport::finishAnimations(*window));
            auto *message = shownNamed<QLabel>("clientsNextPageError");
            auto *retry = shownNamed<QAbstractButton>("clientsNextPageRetry");
            ASSERT_TRUE(message && retry);
            // The message may wrap. Its label has to be as tall as the text needs at the width it
            // was given.
            EXPECT_GE(message->height(), message->heightForWidth(message->width()))
                << label.toStdString() << ": the failure's words are cut";
            EXPECT_GE(retry->width(), retry->sizeHint().width())
                << label.toStdString() << ": the button's words are cut";
            // The right edge is measured in the window, since a button of full width could still
            // reach past it.
            EXPECT_LE(retry->mapTo(window, QPoint(retry->width(), 0)).x(), window->width())
                << label.toStdString();
            // A wide table has room for each heading whole, in every language.
            if (mode == ListViewMode::table)
                for (auto *heading :
                    shownNamed<QWidget>("virtualTableHeader")->findChildren<ElidedLine *>())
                    EXPECT_EQ(heading->text(), heading->fullText())
                        << label.toStdString() << ": a heading is cut";
            // English runs first and leaves its words as the measure. The second English window
            // compares nothing; the other languages must differ in both texts, which shows that
            // they are translated.
            if (englishMessage.isEmpty()) {
                englishMessage = message->text();
                englishRetry = retry->text();
            } else if (QString::fromLatin1(language) != u"en"_s) {
                EXPECT_NE(message->text(), englishMessage) << label.toStdString();
                EXPECT_NE(retry->text(), englishRetry) << label.toStdString();
            }
            render(u"clients-list-next-page-failed-%1-%2"_s.arg(
                QString::fromLatin1(language), QString::number(size.width())));
        }
    }
}

// All 50 clients come with the first page, so the number of built rows changes through scrolling
// alone.
TEST_F(ClientsList, FarCardsAreRemovedAndScrollingBackBuildsThemAgain)
{
    numberedClients(50);
    ClientsListScreen *screen = openList(50);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::cards));
    // Null when the card is not built or is hidden; either way it is not there for the user.
    const auto shownCard = [&](const QString &name) {
        for (auto *label : window->findChildren<QLabel *>(u"clientCardName"_s))
            if (label->isVisible() && label->text().contains(name))
                return label;
        return static_cast<QLabel *>(nullptr);
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownCard(u"Client 000"_s); }));
    auto *grid = shownNamed<ResponsiveCardGrid>("clientsCards");
    // Measured against the grid and not the window, to be compared once the list is back at its
    // top.
    const QPoint firstPlace = shownCard(u"Client 000"_s)->mapTo(grid, QPoint());
    const int builtAtTop = grid->builtRows();
    QScrollBar *bar = grid->scrollArea()->verticalScrollBar();
    bar->setValue(bar->maximum());
    testsupport::runQueuedWork();
    EXPECT_EQ(shownCard(u"Client 000"_s), nullptr);
    EXPECT_NE(shownCard(u"Client 049"_s), nullptr);
    // At the end of the list other rows are near the view than at the top. Two more are allowed,
    // far fewer than keeping all of them would give.
    EXPECT_LE(grid->builtRows(), builtAtTop + 2) << "only the rows near the view are built";
    bar->setValue(0);
    testsupport::runQueuedWork();
    QLabel *again = shownCard(u"Client 000"_s);
    ASSERT_NE(again, nullptr);
    // The same place as before shows that the heights kept for the removed rows agree with those
    // of the rows built again.
    EXPECT_EQ(again->mapTo(grid, QPoint()), firstPlace);
}

// The table is first scrolled to its end with both pages loaded, so a scroll position carried over
// to the cards would show at once.
TEST_F(ClientsList, CardsOpenedFromDeepInTheTableStartAtTheTopAndScrollWithoutJumps)
{
    numberedClients(60);
    ClientsListScreen *screen = openList(50);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        if (auto *table = shownNamed<VirtualTable>("clientsTable"))
            table->body()->verticalScrollBar()->setValue(
                table->body()->verticalScrollBar()->maximum());
        return screen->shownClients().size() == 60 && !notifier().isLoadingMore();
    }));
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::cards));
    QScrollBar *bar
        = shownNamed<ResponsiveCardGrid>("clientsCards")->scrollArea()->verticalScrollBar();
    testsupport::runQueuedWork();
    EXPECT_EQ(bar->value(), 0);
    // The cards grow as they come into view; the place scrolled to stays where it was put.
    for (int at = 100; at <= bar->maximum(); at += 100) {
        // The limit of the loop is read anew at each step, because the maximum changes as cards
        // are measured. A value other than the one just set would be a jump.
        bar->setValue(at);
        testsupport::runQueuedWork();
        ASSERT_EQ(bar->value(), at);
    }
}

// Both pages are loaded before the search, so the list is scrolled far down when the answer comes.
TEST_F(ClientsList, ASearchAnsweredWhileDeepInTheListShowsItsClientsFromTheTop)
{
    numberedClients(60);
    ClientsListScreen *screen = openList(50);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        if (auto *table = shownNamed<VirtualTable>("clientsTable"))
            table->body()->verticalScrollBar()->setValue(
                table->body()->verticalScrollBar()->maximum());
        return screen->shownClients().size() == 60 && !notifier().isLoadingMore();
    }));
    ASSERT_NO_FATAL_FAILURE(openSearch());
    QTest::keyClicks(find<QLineEdit>("clientsListSearch"), u"Client"_s);
    // A typed search waits on a timer of the fixture's clock. Moving that clock ahead lets it run
    // out without a real pause.
    clock->moveAhead(400);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The text matches all 60 clients, so a drop to 50 is what tells the answer's first page
        // from the list before it.
        return notifier().searchText() == u"Client"_s && screen->shownClients().size() == 50
            && shownNamed<VirtualTable>("clientsTable");
    }));
    testsupport::runQueuedWork();
    EXPECT_EQ(shownNamed<VirtualTable>("clientsTable")->body()->verticalScrollBar()->value(), 0);
}

// Only Blue Oak has a project. That is enough for the whole selection to be asked about through
// the dialog on projects, in place of the plain confirmation.
TEST_F(ClientsList, ASelectionDeletesItsClientsAskingAboutTheirProjects)
{
    const QString oak = client(Json { { "name", "Blue Oak" } });
    client(Json { { "name", "Red Elm" } });
    client(Json { { "name", "Gray Ash" } });
    post(u"/projects"_s, Json { { "title", "Kitchen" }, { "client_id", oak.toStdString() } });
    ClientsListScreen *screen = openList(3);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return inRowOf<QWidget>(u"Gray Ash"_s, "clientRowCheck"); }));
    auto *related = screen->findChild<RelatedSettingsMenuButton *>();
    ASSERT_NE(related, nullptr);
    EXPECT_TRUE(related->isVisible()) << "the owner reaches the clients' settings";

    // The box in the header takes in all the loaded clients at once, here all three.
    QTest::mouseClick(find<SelectAllCheckbox>("clientsSelectAll")->box(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsBulkBar"); }));
    EXPECT_FALSE(related->isVisible()) << "selecting hides the header's plain actions";
    EXPECT_EQ(screen->selection().ids.size(), 3);
    render(u"clients-list-selection"_s);

    // Choosing to detach comes before confirming, as the confirmation ends the dialog. This is
    // prepared first, because the click on the bulk menu below sets off both the menu and the
    // dialog.
    testsupport::whenShown<ClientDeleteDialog>([](ClientDeleteDialog *dialog) {
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"clientDeleteDetach"_s), Qt::LeftButton);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"clientDeleteConfirm"_s), Qt::LeftButton);
    });
    chooseFromMenu(u"delete"_s);
    QTest::mouseClick(find<QWidget>("clientsBulkMenu")->findChild<ui::Chip *>(), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"3 Client deleted!"_s; }))
        << notice().toStdString();
    EXPECT_FALSE(screen->selection().selectionMode);
    // The message alone is not taken as proof: the backend must hold no client any more.
    EXPECT_TRUE(storedClients().empty());
    // Detached, the project stays without its client.
    const Json projects
        = testsupport::awaitTask(container.read(apiClientProvider)->get(u"/projects"_s))
              .data["data"];
    // The project has to outlive its client with the link set to null, the outcome of detaching.
    ASSERT_EQ(projects.size(), 1u);
    EXPECT_TRUE(projects[0]["client_id"].is_null());
}

// Deletions that fail (here: clients another session deleted meanwhile) are counted apart;
// the list is loaded again only when one deletion went through, so that rows the backend still
// holds stay and, when every deletion failed, the list stays as it was.
TEST_F(ClientsList, ABulkDeleteWithFailuresReportsThemAndKeepsWhatWasNotDeleted)
{
    // The clients deleted behind the list's back, with the message and the rows expected
    // afterwards.
    struct Case {
        const char *name;
        QStringList goneElsewhere;
        QString notice;
        QStringList rowsAfter;
    };
    const QStringList selected { u"Blue Oak"_s, u"Gray Ash"_s, u"Red Elm"_s };
    for (const Case &c : {
             // With one of three gone, two deletions succeed, the list loads again and only the
             // unselected client is left. With all three gone nothing succeeds, nothing is loaded
             // again, and the rows stay although the backend no longer has them.
             Case { "oneFails", { u"Red Elm"_s }, u"2 ✓  •  1 ✕"_s, { u"Tan Pine"_s } },
             Case { "allFail", selected, u"Failed to delete clients"_s,
                 { u"Blue Oak"_s, u"Gray Ash"_s, u"Red Elm"_s, u"Tan Pine"_s } },
         }) {
        SCOPED_TRACE(c.name);
        appRouter.reset();
        delete window;
        window = nullptr;
        // Clears what the case before left behind. The window is already gone, so no open list is
        // affected.
        for (const Json &stored : storedClients())
            deleteElsewhere({ QString::fromStdString(stored["id"].get<std::string>()) });
        // Maps each name to the id of the client just made: selecting works by name, deleting
        // elsewhere by id.
        QMap<QString, QString> ids;
        for (const QString &name : selected + QStringList { u"Tan Pine"_s })
            ids[name] = client(Json { { "name", name.toStdString() } });
        ClientsListScreen *screen = openList(4);
        ASSERT_NE(screen, nullptr);
        ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
        for (const QString &name : selected) {
            ui::Checkbox *check = nullptr;
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return (check = inRowOf<ui::Checkbox>(name, "rowCheckbox")) != nullptr; }));
            // The next row is clicked only after this id has arrived in the selection, since a
            // change of selection may rebuild the rows.
            QTest::mouseClick(check, Qt::LeftButton);
            ASSERT_TRUE(testsupport::waitUntil(
                [&] { return screen->selection().ids.contains(ids.value(name)); }));
        }
        QStringList gone;
        for (const QString &name : c.goneElsewhere)
            gone.append(ids.value(name));
        // Comes after the selecting and before the bulk delete, so the list still offers clients
        // that the backend has lost.
        ASSERT_NO_FATAL_FAILURE(deleteElsewhere(gone));

        chooseFromMenu(u"delete"_s);
        confirmNextDialog();
        QTest::mouseClick(
            find<QWidget>("clientsBulkMenu")->findChild<ui::Chip *>(), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == c.notice; }))
            << notice().toStdString();
        EXPECT_FALSE(screen->selection().selectionMode);
        EXPECT_TRUE(screen->selection().ids.isEmpty());
        // The message can come before the reload, so the rows are polled for and not read once.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return !shows("clientsBulkBar") && shownRowNames() == c.rowsAfter;
        })) << shownRowNames().join(u", "_s).toStdString();
    }
}

// A member whose role may neither create nor delete clients (finance) is offered neither: no
// floating button, no action in the empty view, no new-client shortcut, no delete among the
// bulk actions.
TEST_F(ClientsList, AMemberWithoutTheRightsIsOfferedNoCreateAndNoDelete)
{
    // The clients are made while the owner is signed in, as the finance role may not create them.
    client(Json { { "name", "Blue Oak" } });
    client(Json { { "name", "Red Elm" } });
    ASSERT_NO_FATAL_FAILURE(signInAsMember("finance"));
    ClientsListScreen *screen = openList(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
    EXPECT_FALSE(find<QWidget>("clientsListNew")->isVisible());
    ui::Checkbox *check = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (check = inRowOf<ui::Checkbox>(u"Red Elm"_s, "rowCheckbox")) != nullptr; }));
    QTest::mouseClick(check, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsBulkBar"); }));
    // The whole list is compared, so delete is shown to be absent, and no other action slips in
    // unnoticed.
    EXPECT_EQ(bulkMenuValues(), QStringList { u"new_project"_s });
    QTest::mouseClick(find<QAbstractButton>("clientsCloseSelection"), Qt::LeftButton);

    // Neither client is inactive, so this filter leaves the list empty and brings up the view that
    // offers others a button.
    ASSERT_NO_FATAL_FAILURE(openSearch());
    ASSERT_NO_FATAL_FAILURE(clickShown("clientStatusChip_inactive"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsListEmpty"); }));
    EXPECT_FALSE(emptyViewHasAction());
    EXPECT_FALSE(find<QWidget>("clientsListNew")->isVisible());
    // Sends the shortcut for a new client. The location must not change, once the queued work has
    // had its chance to run.
    QTest::keyClick(find<QWidget>("clientsListScreen"), Qt::Key_N, Qt::ControlModifier);
    testsupport::runQueuedWork();
    EXPECT_EQ(location(), u"/clients"_s);
}

// The refresh stands in the header from 600 wide; a narrower window refreshes by a pull.
TEST_F(ClientsList, TheRefreshStandsInTheHeaderOfAWideWindowOnly)
{
    // 600 and 599 sit on either side of the limit, so a comparison that is off by one fails for
    // one of them.
    client(Json { { "name", "Blue Oak" } });
    for (const int width : { 600, 599 }) {
        ASSERT_NE(openList(1, QLocale(QLocale::English), QSize(width, 720)), nullptr) << width;
        testsupport::settleLayouts();
        EXPECT_EQ(shows("clientsListRefresh"), width == 600) << width;
    }
}

TEST_F(ClientsList, CardsSelectByLongPressAndATapThenToggles)
{
    // The two tags take different paths: "vip" gets a chip named after it, "Lakeside" the chip for
    // custom tags.
    client(Json { { "name", "Blue Oak" }, { "tags", { "vip", "Lakeside" } } });
    client(Json { { "name", "Red Elm" } });
    ClientsListScreen *screen = openList(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::cards));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return inRowOf<QWidget>(u"Red Elm"_s, "clientCardMenu"); }));
    EXPECT_NE(inRowOf<QWidget>(u"Blue Oak"_s, "clientTagChip_vip"), nullptr);
    EXPECT_NE(inRowOf<QWidget>(u"Blue Oak"_s, "clientCustomTagChip"), nullptr);
    render(u"clients-list-cards"_s);

    // The menu button's parent is the card itself, and the press goes to a spot on it away from
    // the menu.
    QWidget *card = inRowOf<QWidget>(u"Red Elm"_s, "clientCardMenu")->parentWidget();
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(60, 20));
    // The button is held down while the poll runs, and that is what makes the press a long one.
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->selection().selectionMode; }));
    // The release goes to the screen and not to the card, so the long press is not followed by a
    // tap that would toggle the card again.
    QTest::mouseRelease(find<QWidget>("clientsListScreen"), Qt::LeftButton);
    EXPECT_EQ(screen->selection().ids.size(), 1);
    EXPECT_FALSE(find<QWidget>("clientsListNew")->isVisible());

    // In selection mode a tap toggles; taking the last one out ends selection mode.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return inRowOf<QWidget>(u"Red Elm"_s, "clientCardCheck"); }));
    // Red Elm is the only one selected, so taking it out empties the selection and ends the mode.
    QTest::mouseClick(inRowOf<ui::Checkbox>(u"Red Elm"_s, "clientCardCheck"), Qt::LeftButton);
    EXPECT_FALSE(screen->selection().selectionMode);
    EXPECT_TRUE(location().startsWith(u"/clients"_s));
}

// A card marks where the search shows, as typed: a leading blank is looked for with the blank
// before the word; the narrow card's summary line looks for the word alone.
TEST_F(ClientsList, CardsMarkTheSearchAsTypedAndTheNarrowLineTrimsIt)
{
    // The name is long enough to be shortened in the narrow window, while the match lies near its
    // start.
    client(Json {
        { "name", "Blue Oak Cabinets and Custom Millwork of Austin, Round Rock and Georgetown" },
        { "email", "orders@blueoak.com" } });
    // Tells two cases apart: nullopt when no such label is on screen, an empty run when the label
    // is there with nothing marked.
    const auto markedIn = [&](const char *name) {
        auto *label = shownNamed<HighlightedText>(name);
        return label ? std::optional(label->marked()) : std::nullopt;
    };
    for (const QSize size : { QSize(1280, 720), QSize(420, 900) }) {
        appRouter.reset();
        delete window;
        window = nullptr;
        ClientsListScreen *screen = openList(1, QLocale(QLocale::English), size);
        ASSERT_NE(screen, nullptr);
        ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::cards));
        ASSERT_NO_FATAL_FAILURE(openSearch());
        QTest::keyClicks(find<QLineEdit>("clientsListSearch"), u" Oak"_s);
        clock->moveAhead(400);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            // In "Blue Oak…" the blank is at index 4, and with "Oak" the match is four characters
            // long.
            return markedIn("clientCardName") == TextRun { 4, 4 };
        }));
        if (size.width() > 600)
            EXPECT_EQ(markedIn("clientCardEmail"), TextRun {});
        else
            EXPECT_EQ(markedIn("clientCardSummary"), (TextRun { 11, 3 }));
        ASSERT_TRUE(testsupport::finishAnimations(*window));
        render(u"clients-list-cards-search-%1"_s.arg(size.width()));
        // The list's search outlives the screen until it is closed.
        QTest::mouseClick(find<QAbstractButton>("clientsListSearchToggle"), Qt::LeftButton);
        // Waits until the stored search is gone; the next window would otherwise open with it
        // still applied.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !notifier().searchText(); }));
    }
}

// Goes through one panel step by step: a chip set and cleared, an empty filter, a search without
// results, and the panel closed in the middle of typing. Each step starts from the state the one
// before left.
TEST_F(ClientsList, ChipsFilterAtTheBackendAndHidingTheSearchDropsEverything)
{
    client(Json { { "name", "Blue Oak" }, { "type", "dealer" }, { "source", "trade_show" } });
    client(Json { { "name", "Red Elm" } });
    ClientsListScreen *screen = openList(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(openSearch());
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientSourceChip_trade_show"); }));
    // The chip shows the stored word "trade_show" in its readable form.
    EXPECT_EQ(find<ui::Chip>("clientSourceChip_trade_show")->text(), u"Trade Show"_s);
    render(u"clients-list-search"_s);

    ASSERT_NO_FATAL_FAILURE(clickShown("clientTypeChip_dealer"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->shownClients().size() == 1; }));
    EXPECT_EQ(notifier().typeFilter(), u"dealer"_s);
    // A second click on the chosen chip clears the filter, which then reads as unset and not as an
    // empty text.
    ASSERT_NO_FATAL_FAILURE(clickShown("clientTypeChip_dealer"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->shownClients().size() == 2; }));
    EXPECT_EQ(notifier().typeFilter(), std::nullopt);

    // A filter that matches nothing, without a search: the empty view, whose own action
    // replaces the floating button.
    ASSERT_NO_FATAL_FAILURE(clickShown("clientStatusChip_inactive"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsListEmpty"); }));
    EXPECT_TRUE(emptyViewHasAction());
    EXPECT_FALSE(find<QWidget>("clientsListNew")->isVisible());
    ASSERT_NO_FATAL_FAILURE(clickShown("clientStatusChip_all"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->shownClients().size() == 2; }));
    // Choosing "all" is stored as a filter of its own. That differs from the unset state expected
    // once the panel is closed.
    EXPECT_EQ(notifier().statusFilter(), u"all"_s);

    // Becomes null if the chip is destroyed, which would show that the answer to the search had
    // rebuilt the panel.
    const QPointer<ui::Chip> sourceChip = find<ui::Chip>("clientSourceChip_trade_show");
    QTest::keyClicks(find<QLineEdit>("clientsListSearch"), u"zz"_s);
    clock->moveAhead(400);
    // An unsuccessful search has a view of its own, and unlike the empty view it leaves the
    // floating button in place.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsListNoResults"); }));
    EXPECT_EQ(notifier().searchText(), u"zz"_s);
    // Lets a pending rebuild take place before the chip is checked.
    testsupport::runQueuedWork();
    EXPECT_NE(sourceChip, nullptr) << "the answer to a search builds no chips again";
    EXPECT_FALSE(shows("clientsListEmpty"));
    EXPECT_TRUE(find<QWidget>("clientsListNew")->isVisible());

    // A search typed just before hiding the panel is not applied afterwards.
    QTest::keyClicks(find<QLineEdit>("clientsListSearch"), u"z"_s);
    // The clock is not moved after the last key, so that search is still waiting when the panel
    // closes.
    QTest::mouseClick(find<QAbstractButton>("clientsListSearchToggle"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return screen->shownClients().size() == 2; }));
    EXPECT_EQ(notifier().searchText(), std::nullopt);
    EXPECT_EQ(notifier().statusFilter(), std::nullopt);
    // An inactive timer is the proof that the waiting search was dropped and not merely delayed.
    EXPECT_FALSE(screen->findChild<ClockTimer *>()->isActive());
}

// A client without projects gets the plain confirmation, so `confirmNextDialog` serves here in
// place of the dialog about projects.
TEST_F(ClientsList, ARowMenuArchivesAClientWithoutProjects)
{
    client(Json { { "name", "Blue Oak" }, { "phone", "5125550100" } });
    ClientsListScreen *screen = openList(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
    QAbstractButton *menu = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (menu = inRowOf<QAbstractButton>(u"Blue Oak"_s, "clientRowActions")); }));
    // Both answers are prepared before the click on the menu button, which sets off the menu and
    // then the dialog.
    chooseFromMenu(u"delete"_s);
    confirmNextDialog();
    QTest::mouseClick(menu, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notice() == u"Client deleted!"_s; }))
        << notice().toStdString();
    EXPECT_TRUE(storedClients().empty());
    ASSERT_TRUE(testsupport::waitUntil([&] { return shows("clientsListEmpty"); }));
}

TEST_F(ClientsList, OpenInNewTabOpensTheClientInAWorkspaceTabAndStaysOnTheList)
{
    // The id is kept because the tab's route must end in it.
    const QString id = client(Json { { "name", "Blue Oak" } });
    ClientsListScreen *screen = openList(1);
    ASSERT_NE(screen, nullptr);
    // The menu offers this entry only where tabs fit, so the window is made wide before the row's
    // menu is opened.
    window->resize(1280, 800);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
    QAbstractButton *menu = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (menu = inRowOf<QAbstractButton>(u"Blue Oak"_s, "clientRowActions")); }));
    chooseFromMenu(u"view_tab"_s);
    QTest::mouseClick(menu, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !container.read(workspaceTabsProvider).tabs.isEmpty(); }));
    const WorkspaceTabsState tabs = container.read(workspaceTabsProvider);
    EXPECT_EQ(tabs.tabs.first().route(), u"/clients/detail/"_s + id);
    EXPECT_EQ(tabs.tabs.first().label(), std::optional(u"Blue Oak"_s));
    // The client opens beside the list: the route shown stays the list's own.
    EXPECT_EQ(location(), u"/clients"_s);
}

TEST_F(ClientsList, PullingEitherViewDownAtItsTopLoadsTheListAgain)
{
    client(Json { { "name", "Blue Oak" } });
    ClientsListScreen *screen = openList(1);
    ASSERT_NE(screen, nullptr);
    // Counts the clients stored so far, and so the number a fresh load has to show: 2 after the
    // first pull, 3 after the second.
    int stored = 1;
    for (const ListViewMode mode : { ListViewMode::table, ListViewMode::cards }) {
        ASSERT_NO_FATAL_FAILURE(showMode(screen, mode));
        // Stored through the API without telling the list, so it can appear only after a reload.
        client(Json { { "name", QString(u"Client %1"_s).arg(stored).toStdString() } });
        ++stored;
        QAbstractScrollArea *area = nullptr;
        // Waits until the area belongs to the view of this turn; an area of the other view counts
        // as none.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            if (auto *grid = shownNamed<ResponsiveCardGrid>("clientsCards"))
                area = mode == ListViewMode::cards ? grid->scrollArea() : nullptr;
            if (auto *table = shownNamed<VirtualTable>("clientsTable"))
                area = mode == ListViewMode::table ? table->body() : nullptr;
            return area != nullptr;
        }));
        // A turn of the wheel upwards past the pull's length, the list already at its top.
        const QPointF at(20, 20);
        // A single event carries the whole gesture: an upward pixel distance 10 past the
        // threshold, and a phase that says the scroll has ended, so the pull is let go at once.
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at),
            QPoint(0, ui::PullToRefresh::kThreshold + 10), QPoint(0, 120), Qt::NoButton,
            Qt::NoModifier, Qt::ScrollEnd, false);
        QApplication::sendEvent(area->viewport(), &wheel);
        ASSERT_TRUE(testsupport::waitUntil([&] { return screen->shownClients().size() == stored; }))
            << int(mode);
    }
}

// Goes from the card's picture through its sheet to the backend and back to a newly loaded card.
TEST_F(ClientsList, ACardsPictureRemovedInItsSheetIsStoredAndTheListLoadsAgain)
{
    const QString picture = server.url(u"/pictures/oak.png"_s).toString();
    const QString id
        = client(Json { { "name", "Blue Oak" }, { "avatar_url", picture.toStdString() } });
    ClientsListScreen *screen = openList(1, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::cards));
    ClientAvatarButton *avatar = nullptr;
    // Waits for the picture's address as well, so that the sheet opens for a client that has a
    // picture to remove.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        avatar = shownNamed<ClientAvatarButton>("clientCardAvatar");
        return avatar && avatar->avatarUrl() == picture;
    }));
    QTest::mouseClick(avatar, Qt::LeftButton);
    EntityAvatarPickerSheet *sheet = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // The sheet is searched under all top-level widgets, as it need not be inside the test's
        // window. The poll ends only when its remove button can be seen.
        for (QWidget *top : QApplication::topLevelWidgets())
            if ((sheet = top->findChild<EntityAvatarPickerSheet *>()))
                return sheet->removeButton() && sheet->removeButton()->isVisible();
        return false;
    }));
    QTest::mouseClick(sheet->removeButton(), Qt::LeftButton);
    // The list loads again and its new card shows the initials.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // Looked up again, because the reload may replace the card and the earlier pointer with
        // it.
        auto *shown = shownNamed<ClientAvatarButton>("clientCardAvatar");
        return shown && shown->avatarUrl().isEmpty();
    }));
    // The picture is null and the name unchanged: removing the one must not overwrite the other.
    EXPECT_TRUE(storedClients()[0]["avatar_url"].is_null());
    EXPECT_EQ(storedClients()[0]["name"], "Blue Oak");
}

// On a narrow window the table keeps the check box, the name, the projects and the menu, so that
// the name is not squeezed down to its picture; a dealer keeps its type chip beside the name.
// Widening the window brings the other columns, the type column for every client.
TEST_F(ClientsList, TheTableKeepsTheNameReadableOnANarrowWindow)
{
    // In the application's own fonts.
    ui::applyTheme(ui::Theme::light());
    // One client per case: a customer with all contact details, a dealer with a type chip, and a
    // name too long for the narrow table.
    client(Json { { "name", "Blue Oak Cabinets" }, { "email", "orders@blueoak.com" },
        { "phone", "5125550100" }, { "city", "Austin" } });
    client(Json { { "name", "Red Elm Dealers" }, { "type", "dealer" } });
    const QString longName = u"Gray Ash Kitchen Cabinets and Custom Millwork of Greater Austin"_s;
    client(Json { { "name", longName.toStdString() } });
    ClientsListScreen *screen = openList(3, QLocale(QLocale::English), QSize(500, 720));
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(showMode(screen, ListViewMode::table));
    // The shell keeps a wide window above the narrow width: the narrow look comes first.
    for (const int width : { 500, 1280 }) {
        window->resize(width, 720);
        const bool narrow = width < 600;
        // The dealer has a type chip at both widths. The customer has one only in the wide table,
        // so its presence tells which layout is in place.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return inRowOf<QWidget>(u"Red Elm"_s, "clientRowType")
                && (inRowOf<QWidget>(u"Blue Oak"_s, "clientRowType") == nullptr) == narrow;
        })) << width
            << " asked, the window " << window->width() << " wide";
        if (!narrow) {
            ASSERT_NO_FATAL_FAILURE(expectRowTextsOnOneLine());
            continue;
        }
        for (const QString &name : { u"Blue Oak Cabinets"_s, u"Red Elm Dealers"_s }) {
            QLabel *label = nullptr;
            ASSERT_TRUE(testsupport::waitUntil([&] {
                // The row is found by the first eight characters, which a shortened label still
                // shows, and its width is then measured against the whole name.
                label = inRowOf<QLabel>(name.left(8), "clientRowName");
                return label && label->width() >= label->fontMetrics().horizontalAdvance(name);
            })) << name.toStdString()
                << " " << (label ? label->width() : -1);
        }
        // A name longer than its room ends in an ellipsis and is whole in its tooltip.
        QLabel *cut = nullptr;
        // Polled because the name is shortened only once the column has its final width.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            cut = inRowOf<QLabel>(u"Gray Ash"_s, "clientRowName");
            return cut && cut->text().endsWith(u'…');
        })) << (cut ? cut->text().toStdString() : "no row");
        EXPECT_EQ(cut->toolTip(), longName);
    }
}

// The clients between them cover what widens a row: a long name, a dealer type, tags, a lock and
// projects. Three languages, two sizes and two views give twelve looks.
TEST_F(ClientsList, RendersReadablyInEachLanguageWideAndNarrow)
{
    const QString oak = client(Json { { "name", "Blue Oak Cabinets and Custom Millwork of Austin" },
        { "type", "dealer" }, { "dealer_type", "designer" }, { "email", "orders@blueoak.com" },
        { "phone", "5125550100" }, { "tags", { "vip", "Lakeside" } } });
    const QString elm = client(
        Json { { "name", "Red Elm" }, { "email", "red@elm.io" }, { "tags", { "repeat" } } });
    // Locking is a request of its own, made after the client exists, so that one row and card show
    // the locked state.
    post(u"/clients/"_s + elm + u"/lock"_s, Json { { "reason", "Unpaid" } });
    const QString ash = client(Json { { "name", "Gray Ash" }, { "phone", "5125550199" } });
    for (const char *title : { "Kitchen", "Bath" })
        post(u"/projects"_s, Json { { "title", title }, { "client_id", ash.toStdString() } });
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const QSize size : { QSize(500, 900), QSize(1280, 720) }) {
            appRouter.reset();
            delete window;
            window = nullptr;
            ClientsListScreen *screen = openList(3, QLocale(QString::fromLatin1(language)), size);
            ASSERT_NE(screen, nullptr);
            for (const ListViewMode mode : { ListViewMode::table, ListViewMode::cards }) {
                ASSERT_NO_FATAL_FAILURE(showMode(screen, mode));
                // One client's menu stands for the view being built; nothing is measured before it
                // is there.
                ASSERT_TRUE(testsupport::waitUntil([&] {
                    return inRowOf<QWidget>(u"Gray Ash"_s,
                        mode == ListViewMode::cards ? "clientCardMenu" : "clientRowActions");
                }));
                ASSERT_TRUE(testsupport::finishAnimations(*window));
                // The two checks read the table's header and cells, so they are left out for the
                // cards.
                if (mode == ListViewMode::table) {
                    expectNoTableTextCut();
                    expectCellsUnderTheirHeadings();
                }
                render(u"clients-list-%1-%2-%3"_s.arg(
                    mode == ListViewMode::cards ? u"cards"_s : u"table"_s,
                    QString::fromLatin1(language), QString::number(size.width())));
            }
        }
    }
}

} // namespace clientslisttest

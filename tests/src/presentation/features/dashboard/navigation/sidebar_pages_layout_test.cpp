// Every page of the sidebar, opened for a new shop's owner against the backend stand-in, at the
// widths a window takes (wide, a laptop half screen, a phone-sized window) and in each language:
// the page reads without a failed read and fits its window, with nothing cut at its sides, and
// its texts read on the light and the dark theme. build/ui-renders/sidebar-page-*.png. The pages
// a new shop fills in first (the client form and page, the accounts, the project page with its
// checklist and files) also show no label or field cut without an ellipsis.
// build/ui-renders/shop-page-*.png. The office's pages of a sold kitchen (the orders, invoices and
// payments lists, the quote, order and invoice pages, the payment form, the company's pages) cut
// none either, break no date, show phones in their national form and their lists' numbers,
// clients and amounts whole beside the sidebar at 1280; nothing scrolls sideways and no menu or
// sheet opened on them stands outside the window. build/ui-renders/office-page-*.png. The
// message template, e-mail look and notification pages cut none and fit 1280 x 720 and 800 wide.
// build/ui-renders/message-page-*.png.
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/company_roles_schedules.h"
#include "presentation/common/providers/locale_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/shell/workspace_tab_chip.h"
#include "presentation/common/team/participant_picker_sheet.h"
#include "presentation/common/widgets/fields/searchable_bottom_sheet.h"
#include "presentation/common/widgets/fields/searchable_dropdown_field.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/error_state.h"
#include "presentation/features/dashboard/navigation/sidebar_menu.h"
#include "presentation/features/layout/editor/layout_editor_screen.h"
#include "presentation/features/layout/shop/layout_export_menu.h"
#include "presentation/features/scheduling/widgets/add_stops_sheet.h"

#include "../../auth/screens/auth_screen_fixture.h"

#include "support/cut_labels.h"
#include "support/elided_texts.h"
#include "support/shown_child.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"

#include <QListWidget>

using namespace Qt::StringLiterals;

namespace sidebarpageslayouttest {

using authtest::Json;

// The routes the sidebar offers the signed-in owner, in its order.
QStringList sidebarRoutes(const std::optional<AuthUser> &user)
{
    QStringList routes;
    const AppLocalizations l10n(u"en"_s);
    for (const SidebarSection &section :
        visibleSidebarMenu(user, l10n, false, SidebarMenuOrder::sidebar)) {
        for (const SidebarItem &item : section.items) {
            if (!item.permissionLocked && !routes.contains(item.route))
                routes.append(item.route);
        }
    }
    return routes;
}

bool loading(const QWidget *window)
{
    const QList<AppLoader *> loaders = window->findChildren<AppLoader *>();
    return std::ranges::any_of(
        loaders, [](const AppLoader *loader) { return loader->isVisible(); });
}

QStringList failedReads(const QWidget *window)
{
    QStringList failed;
    for (const ErrorState *error : window->findChildren<ErrorState *>()) {
        if (error->isVisible())
            failed << error->objectName();
    }
    return failed;
}

// The rows a user scrolls sideways on purpose: the board's columns, the calendar's filter chips,
// the route planner's days, the reports' periods and tabs.
bool scrollsSidewaysByDesign(const QString &fault)
{
    static const QStringList kRows { u"\"kanbanScrollArea\" scrolls sideways"_s,
        u"\"calendarFilterBar\" scrolls sideways"_s, u"\"routeDayStripDays\" scrolls sideways"_s,
        u"\"reportsPeriodTabsScroll\" scrolls sideways"_s,
        u"\"reportsTabsScroll\" scrolls sideways"_s };
    return std::ranges::any_of(kRows, [&fault](const QString &row) { return fault.contains(row); });
}

// The labels that show one of the shop's dates (in 2027) broken over lines, where the line they
// stand on has the room for it whole ("Due Date: 1 / de fev. de 2027").
QStringList brokenDates(const QWidget *window)
{
    QStringList broken;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // A year standing alone, not inside a document's number (INV-2027-0001).
        static const QRegularExpression year(u"(^|[^-\\w])2027($|[^-\\w])"_s);
        if (!label->isVisibleTo(window) || !label->wordWrap() || !label->text().contains(year))
            continue;
        const QFontMetrics metrics(label->font());
        const int room = label->parentWidget()->contentsRect().width();
        if (label->heightForWidth(label->width()) >= 2 * metrics.lineSpacing()
            && metrics.horizontalAdvance(label->text()) < room / 2)
            broken << label->objectName() + u" breaks \""_s + label->text() + u'"';
    }
    return broken;
}

// The labels that show a phone as it is stored ("+15155550120") instead of in its national form.
QStringList rawPhones(const QWidget *window)
{
    static const QRegularExpression stored(u"\\+\\d{10,}"_s);
    QStringList raw;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisibleTo(window) && label->text().contains(stored))
            raw << label->objectName() + u" shows \""_s + label->text() + u'"';
    }
    return raw;
}

class SidebarPagesLayout : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        seedTheShop();
    }

    // A client with a long name and address, a business account, a project and a quote, so the
    // lists show rows rather than their empty states.
    void seedTheShop()
    {
        post(u"/accounts"_s, Json { { "name", "Albuquerque Remodeling & Design Associates" } });
        client = idOf(post(u"/clients"_s,
            Json { { "name", "Maria Fernanda Gonzalez de Albuquerque" },
                { "email", "maria.fernanda.gonzalez.albuquerque@example.com" },
                { "phone", "+14155550142" } }));
        project = idOf(post(u"/projects"_s,
            Json { { "title", "Gonzalez kitchen remodel with island and pantry wall" },
                { "client_id", client } }));
        post(u"/quotes"_s,
            Json { { "project_id", project }, { "client_id", client },
                { "line_items",
                    Json::array({ Json { { "name", "Base cabinet B24 with full-extension drawers" },
                        { "qty", 2 }, { "unit_price", 4680 }, { "total", 9360 } } }) },
                { "subtotal", 9360 }, { "tax", 0 }, { "total", 9360 } });
    }

    Json post(const QString &path, const Json &body)
    {
        return testsupport::awaitTask(container.read(apiClientProvider)->post(path, body))
            .data["data"];
    }

    static std::string idOf(const Json &record)
    {
        return QString::fromStdString(record["id"].dump()).remove(u'"').toStdString();
    }

    std::string client;
    std::string project;
};

TEST_F(SidebarPagesLayout, EveryPageReadsAndFitsItsWindowAtEachWidthInEachLanguage)
{
    const QStringList routes = sidebarRoutes(container.read(authProvider).user);
    ASSERT_GE(routes.size(), 10) << routes.join(u' ').toStdString();
    QStringList faults;
    for (const char *language : { "en_US", "pt_BR", "es_ES" }) {
        for (const QString &route : routes) {
            open(route, QLocale(QString::fromLatin1(language)), QSize(1280, 800));
            for (const int width : { 1280, 800, 500 }) {
                // Twice: a shell that turns to its narrow form on the way holds the window at
                // the wide form's least width the first time.
                for (int again = 0; again < 2; ++again) {
                    window->resize(width, 800);
                    testsupport::settleWindow(*window);
                }
                const bool read = testsupport::waitUntil([this] { return !loading(window); });
                testsupport::settleWindow(*window);
                const QString where = QStringLiteral("%1 at %2 in %3: ")
                                          .arg(route)
                                          .arg(width)
                                          .arg(QString::fromLatin1(language));
                if (!read)
                    faults << where + u"still loading"_s;
                if (window->width() > width)
                    faults << where + u"the page holds the window "_s
                            + QString::number(window->width()) + u" wide: "_s
                            + testsupport::widerthanwindow::widestChain(window, width);
                for (const QString &failed : failedReads(window))
                    faults << where + u"failed read "_s + failed;
                for (const QString &wide : testsupport::widerThanWindow(window)) {
                    if (!scrollsSidewaysByDesign(wide))
                        faults << where + wide;
                }
                // Pictures to look at, light and dark, each checked for unreadable texts.
                if (width != 800)
                    render(u"sidebar-page"_s + QString(route).replace(u'/', u'-') + u'-'
                        + QString::number(width) + u'-' + QString::fromLatin1(language));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(SidebarPagesLayout, TheShopsFirstPagesCutNoLabelWithoutAnEllipsis)
{
    // Each page with the name of its pictures.
    const std::pair<QString, QString> pages[] { { u"/clients/create"_s, u"client-form"_s },
        { u"/clients/detail/"_s + QString::fromStdString(client), u"client-page"_s },
        { u"/clients/edit/"_s + QString::fromStdString(client), u"client-edit"_s },
        { u"/accounts"_s, u"accounts"_s },
        { u"/projects/detail/"_s + QString::fromStdString(project), u"project-page"_s } };
    QStringList faults;
    for (const char *language : { "en_US", "pt_BR", "es_ES" }) {
        for (const auto &[route, picture] : pages) {
            open(route, QLocale(QString::fromLatin1(language)), QSize(1280, 800));
            for (const int width : { 1280, 800 }) {
                for (int again = 0; again < 2; ++again) {
                    window->resize(width, 800);
                    testsupport::settleWindow(*window);
                }
                const bool read = testsupport::waitUntil([this] { return !loading(window); });
                testsupport::settleWindow(*window);
                const QString where = QStringLiteral("%1 at %2 in %3: ")
                                          .arg(route)
                                          .arg(width)
                                          .arg(QString::fromLatin1(language));
                if (location() != route)
                    faults << where + u"opened "_s + location();
                if (!read)
                    faults << where + u"still loading"_s;
                for (const QString &failed : failedReads(window))
                    faults << where + u"failed read "_s + failed;
                for (const QString &wide : testsupport::widerThanWindow(window))
                    faults << where + wide;
                for (const QString &cut : testsupport::cutLabels(window))
                    faults << where + cut;
                render(u"shop-page-"_s + picture + u'-' + QString::number(width) + u'-'
                    + QString::fromLatin1(language));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A sold kitchen as the office holds it: the account Cedar Ridge Builders with its contact
// Jordan Ellis, his project, the accepted quote of six lines with a discount and the sales tax,
// its order, the order's invoice and half of it paid.
struct SoldKitchen {
    QString kitchen;
    QString quote;
    QString order;
    QString invoice;
    QString route;
};

class OfficePagesLayout : public SidebarPagesLayout {
protected:
    static constexpr const char *kVisitDay = "2027-01-05";

    SoldKitchen sellTheKitchen()
    {
        const std::string account = idOf(post(u"/accounts"_s,
            Json { { "name", "Cedar Ridge Builders" }, { "phone", "+15155550188" } }));
        const std::string person = idOf(post(u"/clients"_s,
            Json { { "name", "Jordan Ellis" }, { "email", "jordan.ellis@cedarridge.example" },
                { "phone", "+15155550120" }, { "account_id", account } }));
        const std::string kitchen = idOf(post(u"/projects"_s,
            Json { { "title", "Ellis L-shaped kitchen with island" }, { "client_id", person } }));
        const auto line = [](const char *name, double qty, double price) {
            return Json { { "name", name }, { "qty", qty }, { "unit_price", price },
                { "is_taxable", true }, { "tax_rate", 8.25 } };
        };
        const std::string quote = idOf(post(u"/quotes"_s,
            Json { { "project_id", kitchen }, { "client_id", person },
                { "bill_to_type", "account" }, { "bill_to_account_id", account },
                { "status", "sent" }, { "discount_type", "percentage" }, { "discount_value", 5 },
                { "line_items",
                    Json::array({ line("Base cabinet B24, full-extension drawers", 6, 450),
                        line("Wall cabinet W3030", 8, 312.5), line("Tall pantry T2484", 2, 1187.4),
                        line("Sink base SB36", 1, 1087.45), line("Crown moulding, 8 ft", 5, 64.99),
                        line("Installation", 12, 78.5) }) } }));
        const QString quotePath = u"/quotes/"_s + QString::fromStdString(quote);
        post(quotePath + u"/mark-accepted"_s, Json::object());
        SoldKitchen sold;
        sold.kitchen = QString::fromStdString(kitchen);
        sold.quote = QString::fromStdString(quote);
        sold.order = QString::fromStdString(
            idOf(post(u"/orders/from-quote/"_s + QString::fromStdString(quote),
                Json { { "payment_terms", "net_30" }, { "deposit_required", false } })));
        // The order is billed as it is made.
        const Json order = testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/orders/"_s + sold.order))
                               .data["data"];
        sold.invoice = QString::fromStdString(idOf(order["invoices"].at(0)));
        // A crew large enough that its list is taller than a window leaves a sheet.
        const QString team
            = u"/companies/"_s + container.read(authProvider).user->company->id + u"/team"_s;
        for (const char *name : { "Marco Silva", "Bruno Lima", "Carla Dias", "Davi Rocha",
                 "Elena Costa", "Felipe Souza", "Gabriela Nunes", "Hugo Martins", "Iris Campos",
                 "Joao Pereira", "Karen Lopes", "Lucas Almeida", "Marta Ribeiro", "Nina Duarte" }) {
            const QString email = QString::fromLatin1(name).toLower().replace(u' ', u'.');
            post(team + u"/create-with-user"_s,
                Json { { "name", name },
                    { "email", (email + u"@oakkitchens.example"_s).toStdString() },
                    { "password", "long enough 1" }, { "role", "fabricator" } });
        }
        // The order's invoice is a draft until it is issued, and only then takes a payment.
        post(u"/invoices/"_s + sold.invoice + u"/activate"_s, Json::object());
        post(u"/payments"_s,
            Json { { "invoice_id", sold.invoice.toStdString() }, { "amount", 5105.48 },
                { "payment_method", "check" }, { "payment_date", "2027-01-02" } });
        // The kitchen's visits of one day, none in a route yet, and the owner's route of that day.
        const qint64 owner = container.read(authProvider).user->id.toLongLong();
        for (const auto &[type, time] :
            { std::pair { "measurement", "08:00" }, { "delivery", "09:30" }, { "install", "11:00" },
                { "repair", "14:00" }, { "inspection", "15:30" }, { "install", "16:30" } }) {
            post(u"/activities"_s,
                Json { { "type", type }, { "project_id", kitchen }, { "scheduled_date", kVisitDay },
                    { "scheduled_time", time }, { "duration_minutes", 60 },
                    { "participant_ids", Json::array({ owner }) },
                    { "address", "4120 Cedar Ridge Road, Des Moines, IA 50310" },
                    { "force_schedule", true } });
        }
        sold.route = QString::fromStdString(idOf(post(u"/daily-routes"_s,
            Json { { "route_date", kVisitDay }, { "assigned_to", owner },
                { "auto_populate", false } })));
        // The starter catalogue, so the kitchen's drawing opens in the editor.
        post(u"/catalog/starter"_s, Json::object());
        return sold;
    }

    /// The orders filtered by a status: its chip and "Clear all" join the chips, and every row
    /// of chips stands whole in the search panel.
    QStringList filteredOrders(const QString &where, int width, const char *language)
    {
        auto *active = window->findChild<QAbstractButton *>(u"orderStatusChip0"_s);
        auto *panel = window->findChild<QWidget *>(u"ordersSearchPanel"_s);
        if (!active || !panel)
            return { where + u"no search panel with its status chips"_s };
        QTest::mouseClick(active, Qt::LeftButton);
        testsupport::waitUntil([this] {
            const auto *clear = window->findChild<QWidget *>(u"orderClearAll"_s);
            return clear && clear->isVisible();
        });
        testsupport::settleWindow(*window);
        QStringList faults;
        for (const QString &cut : testsupport::cutAtTheirParentsEdges(panel))
            faults << where + cut;
        render(u"office-page-orders-filtered-"_s + QString::number(width) + u'-'
            + QString::fromLatin1(language));
        QTest::mouseClick(window->findChild<QAbstractButton *>(u"orderClearAll"_s), Qt::LeftButton);
        testsupport::settleWindow(*window);
        return faults;
    }

    /// The participant picker over the window, once it lists the crew: it stands inside the
    /// window, its list scrolled.
    QStringList pickedParticipants(const QString &where, int width, const char *language)
    {
        showParticipantsPicker(window, container, AppLocalizations::of(window), std::nullopt,
            container.read(authProvider).user->company->id, {}, [](const auto &) {});
        ParticipantPickerSheet *sheet = nullptr;
        testsupport::waitUntil([&] {
            sheet = testsupport::shownTopLevel<ParticipantPickerSheet>();
            return sheet && !loading(sheet) && sheet->findChild<QWidget *>(u"participantsBody"_s);
        });
        if (!sheet)
            return { where + u"no participant picker"_s };
        testsupport::settleWindow(*sheet);
        QStringList faults;
        for (const QString &outside : testsupport::popupsOutsideWindow(window))
            faults << where + outside;
        render(u"office-sheet-participants-"_s + QString::number(width) + u'-'
                + QString::fromLatin1(language),
            sheet);
        sheet->reject();
        testsupport::waitUntil(
            [] { return testsupport::shownTopLevel<ParticipantPickerSheet>() == nullptr; });
        return faults;
    }

    /// The sheet or menu `shown` open over the window: it and what it holds stand inside the
    /// window and it cuts no label; its pictures are office-sheet-<picture>-<width>-<language>.
    QStringList overTheWindow(const QString &where, QWidget *shown, const QString &picture,
        int width, const char *language)
    {
        if (!shown)
            return { where + u"no "_s + picture };
        testsupport::settleWindow(*shown);
        QStringList faults;
        for (const QString &outside : testsupport::popupsOutsideWindow(window))
            faults << where + outside;
        for (const QString &cut : testsupport::cutLabels(shown))
            faults << where + picture + u": "_s + cut;
        render(u"office-sheet-"_s + picture + u'-' + QString::number(width) + u'-'
                + QString::fromLatin1(language),
            shown);
        return faults;
    }

    /// The Select Project sheet of the new quote's project field, once it lists the projects.
    QStringList selectedProject(const QString &where, int width, const char *language)
    {
        show(u"/quotes/create"_s, width);
        auto *project = window->findChild<QWidget *>(u"quoteFormProject"_s);
        auto *field = project ? project->findChild<SearchableDropdownField *>() : nullptr;
        if (!field)
            return { where + u"no project field on the new quote"_s };
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() / 2, 12));
        SearchableBottomSheet *sheet = nullptr;
        testsupport::waitUntil([&] {
            sheet = testsupport::shownTopLevel<SearchableBottomSheet>();
            const auto *list = sheet ? sheet->findChild<QListWidget *>(u"sheetList"_s) : nullptr;
            return list && list->count() > 0;
        });
        QStringList faults = overTheWindow(where, sheet, u"select-project"_s, width, language);
        if (sheet)
            sheet->reject();
        testsupport::waitUntil(
            [] { return testsupport::shownTopLevel<SearchableBottomSheet>() == nullptr; });
        return faults;
    }

    /// The Add Stops sheet of the owner's empty route, once it lists the kitchen's visits.
    QStringList addedStops(
        const QString &where, const SoldKitchen &sold, int width, const char *language)
    {
        show(u"/daily-routes/detail/"_s + sold.route, width);
        auto *add = window->findChild<QAbstractButton *>(u"emptyStateAction"_s);
        if (!add || !add->isVisible())
            return { where + u"no Add Stops on the empty route"_s };
        QTest::mouseClick(add, Qt::LeftButton);
        AddStopsSheet *stops = nullptr;
        testsupport::waitUntil([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *found = top->findChild<AddStopsSheet *>(); found && found->isVisible())
                    stops = found;
            return stops && stops->findChildren<QWidget *>(u"addStopsActivity"_s).size() == 6;
        });
        QStringList faults = overTheWindow(
            where, stops ? stops->window() : nullptr, u"add-stops"_s, width, language);
        if (stops)
            stops->window()->close();
        testsupport::waitUntil([] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->findChild<AddStopsSheet *>())
                    return false;
            return true;
        });
        return faults;
    }

    /// The layout editor's file menu over the kitchen's drawing.
    QStringList exportMenu(
        const QString &where, const SoldKitchen &sold, int width, const char *language)
    {
        show(u"/layout?projectId="_s + sold.kitchen, width);
        LayoutExportMenu *menu = nullptr;
        testsupport::waitUntil([&] {
            menu = window->findChild<LayoutExportMenu *>(u"layoutExportMenu"_s);
            return menu && menu->isVisible();
        });
        if (!menu)
            return { where + u"no file menu in the layout editor"_s };
        testsupport::settleWindow(*window);
        QStringList faults { where + u"the file menu never opened"_s };
        QMetaObject::invokeMethod(
            menu,
            [&] {
                QWidget *popup = QApplication::activePopupWidget();
                if (!popup)
                    return;
                faults = overTheWindow(where, popup, u"layout-export"_s, width, language);
                popup->close();
            },
            Qt::QueuedConnection);
        QTest::mouseClick(menu, Qt::LeftButton);
        return faults;
    }

    /// What keeps the page shown at `width` from reading whole: still loading (`read` false),
    /// holding the window wider, a failed read, something wider than the window, a label cut.
    QStringList unfitPage(const QString &where, int width, bool read) const
    {
        QStringList faults;
        if (!read)
            faults << where + u"still loading"_s;
        if (window->width() > width)
            faults << where + u"the page holds the window "_s + QString::number(window->width())
                    + u" wide: "_s + testsupport::widerthanwindow::widestChain(window, width);
        for (const QString &failed : failedReads(window))
            faults << where + u"failed read "_s + failed;
        for (const QString &wide : testsupport::widerThanWindow(window))
            faults << where + wide;
        for (const QString &cut : testsupport::cutLabels(window))
            faults << where + cut;
        return faults;
    }

    /// The user's language and currency, as the figures, dates and what the backend words
    /// follow them; the window's language is `open`'s.
    void useLanguage(const char *language, const char *currency)
    {
        const QString code = QString::fromLatin1(language).replace(u'_', u'-');
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->put(u"/auth/settings"_s,
                    Json { { "locale", code.toStdString() }, { "currency", currency } }));
        testsupport::awaitTask(container.notifier(userSettingsProvider)->refresh());
        testsupport::awaitTask(
            container.notifier(localeProvider)->setLocale(LocaleCode::parse(code)));
    }

    /// Shows `route` in the window at `width` by `height`, once read.
    bool show(const QString &route, int width, int height = 800)
    {
        if (location() != route)
            appRouter->go(route);
        for (int again = 0; again < 2; ++again) {
            window->resize(width, height);
            testsupport::settleWindow(*window);
        }
        const bool read = testsupport::waitUntil([this] { return !loading(window); });
        testsupport::settleWindow(*window);
        return read;
    }
};

TEST_F(OfficePagesLayout, TheOfficePagesOfASoldKitchenFitAndCutNothingInEachLanguage)
{
    const SoldKitchen sold = sellTheKitchen();
    // Each page with the name of its pictures, whether its list shows its texts whole at 1280
    // and the title its tab takes when it is not the list's.
    struct Page {
        QString route;
        QString picture;
        bool list = false;
        QString (*tab)(const AppLocalizations &) = nullptr;
    };
    const Page pages[] { { u"/orders"_s, u"orders"_s, true },
        { u"/invoices"_s, u"invoices"_s, true }, { u"/payments"_s, u"payments"_s, true },
        { u"/invoices/detail/"_s + sold.invoice, u"invoice-page"_s },
        { u"/quotes/detail/"_s + sold.quote, u"quote-page"_s },
        { u"/orders/detail/"_s + sold.order, u"order-page"_s },
        { u"/payment/"_s + sold.invoice, u"record-payment"_s, false, texts::recordPayment },
        { u"/company/edit"_s, u"company-edit"_s, false, texts::editCompany },
        { u"/company/setup"_s, u"company-setup"_s, false, texts::setUpCompany } };
    QStringList faults;
    // A Brazilian shop in reais, a Spanish-speaking one in dollars: the widest figures.
    for (const auto &[language, currency] :
        { std::pair { "en_US", "USD" }, { "pt_BR", "BRL" }, { "es_ES", "USD" } }) {
        useLanguage(language, currency);
        open(pages[0].route, QLocale(QString::fromLatin1(language)), QSize(1280, 800));
        for (const Page &page : pages) {
            for (const int width : { 1280, 800 }) {
                const bool read = show(page.route, width);
                const QString where = QStringLiteral("%1 at %2 in %3: ")
                                          .arg(page.route)
                                          .arg(width)
                                          .arg(QString::fromLatin1(language));
                if (location() != page.route)
                    faults << where + u"opened "_s + location();
                const auto *tab = window->findChild<WorkspaceTabChip *>(u"workspaceMainChip"_s);
                if (page.tab && (!tab || tab->label() != page.tab(AppLocalizations::of(window))))
                    faults << where + u"the tab is titled "_s + (tab ? tab->label() : QString());
                faults += unfitPage(where, width, read);
                for (const QString &broken : brokenDates(window))
                    faults << where + broken;
                for (const QString &raw : rawPhones(window))
                    faults << where + raw;
                if (page.list && width == 1280) {
                    for (const QString &elided : testsupport::elidedTableTexts(window, 24))
                        faults << where + elided;
                }
                render(u"office-page-"_s + page.picture + u'-' + QString::number(width) + u'-'
                    + QString::fromLatin1(language));
                if (page.route == u"/orders"_s) {
                    faults += filteredOrders(where, width, language);
                    faults += pickedParticipants(where, width, language);
                    faults += selectedProject(where, width, language);
                    faults += addedStops(where, sold, width, language);
                    faults += exportMenu(where, sold, width, language);
                }
                // A desktop window's setup has its buttons under the page, not on a phone's bar.
                const auto *buttons = window->findChild<QWidget *>(u"setupButtons"_s);
                if (page.route == u"/company/setup"_s && !(buttons && buttons->isVisible()))
                    faults << where + u"the buttons stand on a phone's bar"_s;
                // And its logo is clicked, not tapped.
                const auto *logo = window->findChild<QLabel *>(u"setupLogoCaption"_s);
                if (page.route == u"/company/setup"_s
                    && !(logo
                        && logo->text() == texts::clickToAddLogo(AppLocalizations::of(window))))
                    faults << where + u"the logo picker says \""_s
                            + (logo ? logo->text() : QString()) + u'"';
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The company's message templates, the e-mail look and the notification pages, with the shop's
// own templates among the defaults, each list and form opened on a stored template.
TEST_F(OfficePagesLayout, TheMessagePagesFitAndCutNothingInEachLanguage)
{
    post(u"/workflow-email-templates/seed-defaults"_s, Json::object());
    post(u"/sms-templates/seed-defaults"_s, Json::object());
    const std::string email = idOf(post(u"/workflow-email-templates"_s,
        Json { { "name", "Cabinet delivery window confirmed for the Albuquerque kitchen" },
            { "subject", "Your cabinets arrive {{due_date}}: 14 boxes, 2 pallets" },
            { "body_html", "<p>Hello {{client_first_name}}, the walnut cabinets arrive soon.</p>" },
            { "trigger_event", "stage_changed" } }));
    const std::string sms = idOf(post(u"/sms-templates"_s,
        Json { { "name", "Install day reminder" }, { "trigger_event", "appointment_reminder" },
            { "body", "Hi {{client_first_name}}, our crew arrives {{appointment_time}}." } }));
    const std::string contract = idOf(post(u"/contract-templates"_s,
        Json { { "name", "Kitchen remodel agreement with 30% deposit" },
            { "body_html", "<p>{{client_name}} agrees to a deposit of 30% on signing.</p>" } }));
    const std::string signOff = idOf(post(u"/install-sign-off-templates"_s,
        Json { { "name", "Install sign-off with punch list" },
            { "body_html", "<p>{{client_name}} accepts the install of {{project_name}}.</p>" } }));
    const auto form = [](const char *list, const std::string &id) {
        return QString::fromLatin1(list) + u"/form?id="_s + QString::fromStdString(id);
    };
    const std::pair<QString, QString> pages[] { { u"/settings/email-template"_s, u"email-look"_s },
        { u"/settings/workflow-email-templates"_s, u"workflow-emails"_s },
        { form("/settings/workflow-email-templates", email), u"workflow-email-form"_s },
        { u"/settings/sms-templates"_s, u"sms-templates"_s },
        { form("/settings/sms-templates", sms), u"sms-template-form"_s },
        { u"/settings/contract-templates"_s, u"contract-templates"_s },
        { form("/settings/contract-templates", contract), u"contract-template-form"_s },
        { u"/settings/install-sign-off-templates"_s, u"sign-off-templates"_s },
        { form("/settings/install-sign-off-templates", signOff), u"sign-off-template-form"_s },
        { u"/settings/sms"_s, u"sms"_s }, { u"/settings/notifications"_s, u"notifications"_s },
        { u"/settings/notifications/company"_s, u"company-notifications"_s } };
    QStringList faults;
    for (const char *language : { "en_US", "pt_BR", "es_ES" }) {
        useLanguage(language, "USD");
        open(pages[0].first, QLocale(QString::fromLatin1(language)), QSize(1280, 720));
        for (const auto &[route, picture] : pages) {
            for (const int width : { 1280, 800 }) {
                const bool read = show(route, width, 720);
                const QString where = QStringLiteral("%1 at %2 in %3: ")
                                          .arg(route)
                                          .arg(width)
                                          .arg(QString::fromLatin1(language));
                if (location() != route)
                    faults << where + u"opened "_s + location();
                faults += unfitPage(where, width, read);
                render(u"message-page-"_s + picture + u'-' + QString::number(width) + u'-'
                    + QString::fromLatin1(language));
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The pages of a sold kitchen's documents in a laptop's window of 1280 x 720, in English and
// Portuguese: the project page with its stage strip, the PDF settings, an invoice in euros with
// prices in the thousands and the invoices' list, the quote, and the pages opened from another (the
// payment form, the company's roles, a client's files), each with its arrow back to where it
// belongs. None cuts a label or stands wider than the window.
// build/ui-renders/office-page-720-*.png.
TEST_F(OfficePagesLayout, TheDocumentsPagesFitA720HighWindowAndLeadBack)
{
    const SoldKitchen sold = sellTheKitchen();
    const QString company = container.read(authProvider).user->company->id;
    const QString euros = QString::fromStdString(idOf(post(u"/invoices"_s,
        Json { { "status", "draft" }, { "currency", "EUR" }, { "client_id", client },
            { "line_items",
                Json::array({ Json { { "description", "Armário de canto com prateleiras" },
                                  { "quantity", 3 }, { "unit_price", 10548.6 } },
                    Json { { "description", "Puxadores de latão" }, { "quantity", 24 },
                        { "unit_price", 548.6 } } }) } })));
    struct Page {
        QString route;
        QString picture;
        QString back; // the arrow back, when the page is opened from another
        QString backTo; // where it leads
    };
    const QString clientId = QString::fromStdString(client);
    const Page pages[] { { u"/projects/detail/"_s + sold.kitchen, u"project-page"_s },
        { u"/settings/quote-pdf"_s, u"pdf-settings"_s },
        { u"/invoices/detail/"_s + euros, u"euro-invoice"_s }, { u"/invoices"_s, u"invoices"_s },
        { u"/quotes/detail/"_s + sold.quote, u"quote-page"_s },
        { u"/payment/"_s + sold.invoice, u"record-payment"_s, u"paymentScreenBack"_s,
            u"/invoices/detail/"_s + sold.invoice },
        { u"/company/team/roles?companyId="_s + company, u"custom-roles"_s, u"customRolesBack"_s,
            u"/company/team"_s },
        { u"/clients/files/"_s + clientId, u"client-files"_s, u"clientFilesBack"_s,
            u"/clients/detail/"_s + clientId } };
    QStringList faults;
    for (const auto &[language, currency] : { std::pair { "en_US", "USD" }, { "pt_BR", "BRL" } }) {
        useLanguage(language, currency);
        open(pages[0].route, QLocale(QString::fromLatin1(language)), QSize(1280, 720));
        for (const Page &page : pages) {
            const bool read = show(page.route, 1280, 720);
            const QString where
                = QStringLiteral("%1 in %2: ").arg(page.route, QString::fromLatin1(language));
            if (location() != page.route)
                faults << where + u"opened "_s + location();
            faults += unfitPage(where, 1280, read);
            for (const QString &elided : testsupport::elidedTableTexts(window, 24))
                faults << where + elided;
            render(u"office-page-720-"_s + page.picture + u'-' + QString::fromLatin1(language));
            if (page.back.isEmpty())
                continue;
            auto *back = testsupport::shownChild<QAbstractButton>(*window, page.back);
            if (!back) {
                faults << where + u"no way back"_s;
                continue;
            }
            QTest::mouseClick(back, Qt::LeftButton);
            if (!testsupport::waitUntil([&] { return location().startsWith(page.backTo); }))
                faults << where + u"back led to "_s + location();
        }
        // The crew's picker over the window, its names and roles whole.
        showParticipantsPicker(window, container, AppLocalizations::of(window), std::nullopt,
            company, {}, [](const auto &) {});
        ParticipantPickerSheet *sheet = nullptr;
        testsupport::waitUntil([&] {
            sheet = testsupport::shownTopLevel<ParticipantPickerSheet>();
            return sheet && sheet->findChildren<QWidget *>(u"participantRow"_s).size() >= 14;
        });
        if (!sheet) {
            faults << u"no participant picker"_s;
            continue;
        }
        testsupport::settleWindow(*sheet);
        faults += overTheWindow(
            QString::fromLatin1(language) + u": "_s, sheet, u"720-participants"_s, 1280, language);
        sheet->reject();
        testsupport::waitUntil(
            [] { return testsupport::shownTopLevel<ParticipantPickerSheet>() == nullptr; });
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace sidebarpageslayouttest

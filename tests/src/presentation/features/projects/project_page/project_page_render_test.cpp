// The project page over the backend stand-in, in both themes, three languages and two widths,
// for people to look at, with every text checked readable: the header with the job site's map,
// the billing tree with the warning about an open invoice of a superseded quote, what a stage
// the project may not move to tells, and the checklist's room details.
// build/ui-renders/project-page-*.png.

#include "presentation/common/checklist/project_checklist_card.h"
#include "presentation/features/projects/project_page/billing_preview_items.h"
#include "presentation/features/projects/project_page/project_billing_card.h"
#include "presentation/features/projects/project_page/project_header_card.h"

#include "project_page_fixture.h"

#include "stand_in_database.h"

#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "support/sheet_cut_off.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"
#include "ui/dialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace projectpagerendertest {

using authtest::Json;

class ProjectPageRender : public projectpagetest::ProjectPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProjectPageTest::SetUp());
        const QString client = idText(post(u"/clients"_s,
            Json { { "name", "Rita Gomes" }, { "email", "rita@example.com" },
                { "phone", "+15125550100" } }));
        const QString next = idText(post(u"/kanban-stages"_s,
            Json { { "name", "Template" }, { "slug", "template-visit" }, { "sort_order", 61 } }));
        const QString here = idText(post(u"/kanban-stages"_s,
            Json { { "name", "Survey" }, { "slug", "survey" }, { "sort_order", 60 },
                { "allowed_transitions", Json::array({ next.toStdString() }) } }));
        post(u"/kanban-stages"_s,
            Json { { "name", "Warranty" }, { "slug", "warranty" }, { "sort_order", 62 },
                { "is_final", true }, { "wip_limit", 3 } });
        project = idText(post(u"/projects"_s,
            Json { { "title", "Gomes kitchen" }, { "client_id", client.toStdString() },
                { "kanban_stage_id", here.toStdString() }, { "address", "12 Oak Street" },
                { "city", "Austin" }, { "state", "TX" }, { "latitude", 30.2672 },
                { "longitude", -97.7431 } }));
        const std::string id = project.toStdString();
        // The first quote is accepted and billed by hand; a second one accepted later takes its
        // place. The first's invoice, which the stand-in cancels with its order now, stays open
        // as an older run of it kept it.
        superseded = acceptedQuote(id, "Shaker", 900, false);
        const QString oldOrder = idText(post(u"/orders"_s,
            Json { { "project_id", id }, { "quote_id", superseded.toStdString() },
                { "number", "ORD-1" }, { "total", 900 } }));
        invoice = idText(post(u"/invoices"_s,
            Json { { "project_id", id }, { "order_id", oldOrder.toStdString() },
                { "invoice_number", "INV-7" }, { "status", "sent" },
                { "line_items",
                    Json::array({ Json { { "description", "First half" }, { "quantity", 1 },
                        { "unit_price", 450 }, { "is_taxable", false } } }) } }));
        const QString accepted = acceptedQuote(id, "Shaker, second try", 1200, true);
        backendtest::StandInDatabase(backend->dataFolder()).setMember(invoice, "status", "sent");
        post(u"/orders"_s,
            Json { { "project_id", id }, { "quote_id", accepted.toStdString() },
                { "number", "ORD-2" }, { "total", 1200 } });
    }

    /// A quote of one untaxed line of `amount`, accepted through its action; `replacing` confirms
    /// that it takes the place of the project's accepted one.
    QString acceptedQuote(
        const std::string &projectId, const char *name, double amount, bool replacing)
    {
        const QString quote = idText(post(u"/quotes"_s,
            Json { { "project_id", projectId }, { "name", name },
                { "line_items",
                    Json::array({ Json { { "name", name }, { "qty", 1 }, { "unit_price", amount },
                        { "tax_rate", 0 }, { "is_taxable", false } } }) } }));
        post(u"/quotes/"_s + quote + u"/mark-accepted"_s,
            replacing ? Json { { "confirm_supersede", true } } : Json::object());
        return quote;
    }

    /// Opens the menu of the quote row `quote` and chooses `value`; the confirmation it leads
    /// to is handed to `answer`.
    void chooseForQuote(const QString &quote, const QString &value,
        std::function<void(ConfirmationDialogView *)> answer)
    {
        BillingDocumentItem *item = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *row = shown<QWidget>(u"billingRow_quote:"_s + quote);
            return row && (item = row->findChild<BillingDocumentItem *>()) != nullptr;
        }));
        testsupport::whenShown<ConfirmationDialogView>(std::move(answer));
        testsupport::whenShown<ui::PopupMenu>([value](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions()) {
                if (action->data().toString() == value)
                    menu->setActiveAction(action);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(20, 10), item->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(item, &event);
    }

    QString project;
    QString invoice;
    QString superseded;
};

TEST_F(ProjectPageRender, HeaderMapBillingTreeAndStageInformation)
{
    for (const char *language : { "en", "pt_BR", "es" }) {
        for (const int width : { 1280, 500 }) {
            const QString suffix = u"-%1-%2"_s.arg(width).arg(QString::fromLatin1(language));
            delete window;
            // Tall enough for every card to be built: the page builds a card once it shows.
            openProject(
                project, width, width < 800 ? 6000 : 2400, QLocale(QString::fromLatin1(language)));
            ASSERT_TRUE(testsupport::waitUntil([&] {
                return shown<QWidget>(u"projectHeaderMap"_s) != nullptr;
            })) << language
                << " " << width;
            SupersededInvoiceWarning *warning = nullptr;
            ASSERT_TRUE(testsupport::waitUntil([&] {
                warning = shown<SupersededInvoiceWarning>(u"billingSupersededWarning"_s);
                return warning != nullptr;
            })) << language
                << " " << width;
            if (std::string_view(language) == "en")
                EXPECT_EQ(warning->body(),
                    u"INV-7 ($450.00) is still outstanding on ORD-1. Review it before creating "
                    u"another invoice for ORD-2."_s);
            ASSERT_TRUE(testsupport::finishAnimations(*window));
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList())
                << language << " " << width;
            render(u"project-page-header"_s + suffix, window->findChild<ProjectHeaderCard *>());
            render(u"project-page-billing"_s + suffix, window->findChild<ProjectBillingCard *>());

            QWidget *final = shown<QWidget>(u"stageCell_warranty"_s);
            ASSERT_NE(final, nullptr);
            shown<QScrollArea>(u"projectDetailScroll"_s)->ensureWidgetVisible(final);
            testsupport::runQueuedWork();
            QTest::mouseClick(final, Qt::LeftButton);
            ui::Dialog *dialog = nullptr;
            ASSERT_TRUE(testsupport::waitUntil([&] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    auto *open = qobject_cast<ui::Dialog *>(top);
                    if (open && open->objectName() == u"stageInfoDialog"_s && open->isVisible())
                        dialog = open;
                }
                return dialog != nullptr;
            }));
            render(u"project-stage-info"_s + suffix, dialog->surface());
            dialog->reject();
        }
    }
}

// The warning leads to the invoice it is about.
TEST_F(ProjectPageRender, TheSupersededInvoiceWarningOpensItsInvoice)
{
    openProject(project, 1280, 1400);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown<QAbstractButton>(u"billingSupersededWarning"_s) != nullptr; }));
    click(u"billingSupersededWarning"_s);
    EXPECT_TRUE(testsupport::waitUntil([this] {
        return location() == u"/invoices/detail/"_s + invoice;
    })) << location().toStdString();
}

// The menu of a quote that an accepted one could be replaced by offers the replacement, which
// asks first; deleting asks first too and then removes the quote from the tree.
TEST_F(ProjectPageRender, TheQuoteMenuReplacesTheAcceptedQuoteOrDeletesAfterAsking)
{
    openProject(project, 1280, 1400);
    QString title;
    QString message;
    ASSERT_NO_FATAL_FAILURE(
        chooseForQuote(superseded, u"replace_accepted"_s, [&](ConfirmationDialogView *dialog) {
            title = dialog->findChild<QLabel *>(u"dialogTitle"_s)->text();
            for (QLabel *label : dialog->findChildren<QLabel *>())
                if (label->text().contains(u"becomes the accepted quote"_s))
                    message = label->text();
            dialog->reject();
        }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return !title.isEmpty(); }));
    EXPECT_EQ(title, u"Replace Accepted Quote"_s);
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(location().startsWith(u"/projects/detail/"_s)) << location().toStdString();

    bool asked = false;
    ASSERT_NO_FATAL_FAILURE(
        chooseForQuote(superseded, u"delete"_s, [&asked](ConfirmationDialogView *dialog) {
            asked = dialog->findChild<QLabel *>(u"dialogTitle"_s)->text() == u"Delete Quote"_s;
            QTest::mouseClick(
                dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s), Qt::LeftButton);
        }));
    ASSERT_TRUE(testsupport::waitUntil([this] { return notice() == u"Quote deleted!"_s; }))
        << notice().toStdString();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return shown<QWidget>(u"billingRow_quote:"_s + superseded) == nullptr; }));
}

using ProjectChecklistRender = projectpagetest::ProjectPageTest;

// The room's details read in the user's language: the kind of room and the colour's heading too;
// below them, the offer to add the first items fits its box in every language and width.
TEST_F(ProjectChecklistRender, RoomDetailsReadInTheUsersLanguageAndTheOfferToAddItemsFits)
{
    testsupport::awaitTask(container.read(apiClientProvider)
                               ->put(u"/projects/"_s + projectId + u"/checklist"_s,
                                   Json { { "room_type", "kitchen" }, { "material_type", "Quartz" },
                                       { "material_color", "Calacatta white" },
                                       { "edge_type", "Eased" }, { "sqft", 42.5 } }));
    struct Expected {
        const char *language;
        const char16_t *room;
        const char16_t *colour;
    };
    for (const Expected &c : { Expected { "en", u"Kitchen", u"Color" },
             Expected { "pt_BR", u"Cozinha", u"Cor" }, Expected { "es", u"Cocina", u"Color" } }) {
        for (const int width : { 1280, 500 }) {
            delete window;
            openProject(projectId, width, width < 800 ? 6000 : 2400,
                QLocale(QString::fromLatin1(c.language)));
            QWidget *details = nullptr;
            ASSERT_TRUE(testsupport::waitUntil([&] {
                details = shown<QWidget>(u"checklistRoomDetails"_s);
                return details != nullptr;
            })) << c.language
                << " " << width;
            QStringList texts;
            // A heading reads "Color: ", its value stands alone.
            for (const QLabel *label : details->findChildren<QLabel *>())
                texts.append(label->text().trimmed().remove(QRegularExpression(u":$"_s)));
            for (const QString &word :
                { QString::fromUtf16(c.room), QString::fromUtf16(c.colour), u"Calacatta white"_s })
                EXPECT_TRUE(texts.contains(word))
                    << c.language << ": " << texts.join(u" | "_s).toStdString();
            ASSERT_TRUE(testsupport::finishAnimations(*window));
            // The offer to add items, wrapped onto two rows where the card is narrow, fits its
            // box.
            const QWidget *offer = nullptr;
            ASSERT_TRUE(testsupport::waitUntil([&] {
                offer = shown<QWidget>(u"emptyChecklistBox"_s);
                return offer != nullptr;
            }));
            EXPECT_EQ(testsupport::sheetCutOff(*offer, *offer, *window), QStringList())
                << c.language << " " << width;
            render(
                u"project-page-checklist-%1-%2"_s.arg(width).arg(QString::fromLatin1(c.language)),
                window->findChild<ProjectChecklistCard *>());
        }
    }
}

} // namespace projectpagerendertest

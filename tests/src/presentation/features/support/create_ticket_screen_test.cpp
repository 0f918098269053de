/*
 * Opens the ticket form in a small window, works it by clicks and typing, and checks the form, the
 * ticket sent and the captures left pending. Two table tests cover the plain functions that derive
 * the subject and the context line. The remaining tests share a fixture that swaps in a recording
 * data source and a counting clock, which makes outcomes and capture names predictable. Content
 * reaches the form from pending captures, from a draft or through the overlay pill, and the tests
 * differ mainly in which of these they prepare.
 */
#include "presentation/features/support/create/create_ticket_screen.h"

#include "typing.h"

#include "data/datasources/messaging/support_data_source.h"
#include "data/datasources/messaging/support_data_source_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/support/screenshot_service.h"
#include "presentation/common/support/screenshot_service_provider.h"
#include "presentation/common/support/ticket_context_service_provider.h"
#include "presentation/common/widgets/fields/save_button_bar.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/features/support/attachments/pending_attachment_chip.h"
#include "presentation/features/support/create/attachment_image_card.h"
#include "presentation/features/support/create/create_ticket_rules.h"
#include "presentation/features/support/draft/ticket_draft_overlay_provider.h"

#include "support/png_bytes.h"
#include "support/wait.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::waitUntil;

namespace createticketscreentest {

struct SubjectCase {
    const char *name;
    QString description;
    QString subject;
};

class TicketSubject : public testing::TestWithParam<SubjectCase> { };

TEST_P(TicketSubject, IsTheFirstLineTrimmedAndCutPast80)
{
    EXPECT_EQ(deriveTicketSubject(GetParam().description), GetParam().subject);
}

// Leading blanks and empty lines do not count, so a text that begins with a line break takes its
// subject from the next line. Up to 80 characters stay whole; 81 become the first 77 plus three
// dots, which makes 80 again.
INSTANTIATE_TEST_SUITE_P(Descriptions, TicketSubject,
    testing::Values(SubjectCase { "firstLineTrimmed",
                        u"   A porta do armário não fecha  \n"
                        u"Desde ontem, na cozinha da Dona Inês"_s,
                        u"A porta do armário não fecha"_s },
        SubjectCase { "emptyFirstLine", u"\n  Segunda linha apenas "_s, u"Segunda linha apenas"_s },
        SubjectCase { "eightyOne", QString(81, u'é'), QString(77, u'é') + u"..."_s },
        SubjectCase { "eighty", QString(80, u'x'), QString(80, u'x') }),
    [](const auto &info) { return std::string(info.param.name); });

// line is the text shown to the user and module the raw key; nullopt means the context holds
// nothing for it.
struct ContextCase {
    const char *name;
    const char *context;
    std::optional<QString> line;
    std::optional<QString> module;
};

class TicketContextLine : public testing::TestWithParam<ContextCase> { };

TEST_P(TicketContextLine, NamesTheModuleAndTheVersionThatAreThere)
{
    const ContextCase &c = GetParam();
    const Json context = Json::parse(c.context);
    EXPECT_EQ(ticketContextLine(context, AppLocalizations(u"pt"_s, u"BR"_s)), c.line);
    EXPECT_EQ(ticketContextModule(context), c.module);
}

// The separator appears only when both parts exist. The module is shown under its translated name
// and the version gets a leading v, so scheduling with 3.2.1+45 reads "Agendamento · v3.2.1+45". A
// context with neither part gives no line at all, not an empty one.
INSTANTIATE_TEST_SUITE_P(Contexts, TicketContextLine,
    testing::Values(
        ContextCase { "both", R"({"app_version":"3.2.1+45","inferred_module":"scheduling"})",
            u"Agendamento · v3.2.1+45"_s, u"scheduling"_s },
        ContextCase { "routeUnreadable", R"({"app_version":"3.2.1"})", u"v3.2.1"_s, std::nullopt },
        ContextCase { "crmAsItStands", R"({"inferred_module":"crm"})", u"CRM"_s, u"crm"_s },
        ContextCase { "unknownModule", R"({"inferred_module":"other"})", u"Outro"_s, u"other"_s },
        ContextCase { "neither", R"({"platform":"windows"})", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// Keeps each ticket it is sent; refuses while told to.
class RecordingSupport : public SupportDataSource {
public:
    // The base gets null because createTicket, the call these tests rely on, is replaced below.
    RecordingSupport()
        : SupportDataSource(nullptr)
    { }

    // The ticket is taken by value, so the coroutine owns it while it runs. It is recorded before
    // a refusal is thrown, so sent counts attempts, not successes: one refusal and one acceptance
    // leave two entries. The exception surfaces where the task is awaited.
    QCoro::Task<SupportTicket> createTicket(NewTicket ticket) override
    {
        sent.append(ticket);
        if (refusal)
            throw std::runtime_error(refusal->toStdString());
        co_return SupportTicket {
            .id = u"7"_s, .ticketNumber = u"TKT-00007"_s, .subject = ticket.subject
        };
    }

    QList<NewTicket> sent;
    // While set, every call fails with this text; resetting it lets the next one through.
    std::optional<QString> refusal;
};

// Real PNG bytes, so an image card has something it can decode.
QByteArray picture()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return testsupport::pngBytes(image);
}

QStringList namesOf(const QList<PendingAttachment> &attachments)
{
    QStringList names;
    for (const PendingAttachment &attachment : attachments)
        names.append(attachment.fileName);
    return names;
}

class CreateTicket : public testing::Test {
protected:
    // The overrides go in before any screen is built from the container. The navigator fills the
    // window and is both the parent of the screens and the boundary given to the screenshot
    // service.
    CreateTicket()
    {
        container.overrideWithValue(supportDataSourceProvider, support);
        container.overrideWithValue(screenshotServiceProvider, screenshots);
        container.overrideWithValue(ticketDraftOverlayProvider, overlay);
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &) { return std::optional<QString>(); });
        container.overrideWith(
            signedInAuthUserProvider, [](state::Ref &) { return std::optional<AuthUser>(); });
        window.resize(900, 760);
        navigator = new QWidget(&window);
        navigator->setGeometry(window.rect());
        screenshots->setBoundary(navigator);
    }

    // The defaults are filled in only when no navigator is given, so a test that passes its own
    // has to pass leave and created with it. The screen is a child of the navigator, which deletes
    // it if leave has not done so.
    CreateTicketScreen *open(CreateTicketScreen::Args args = {})
    {
        if (!args.navigator) {
            args.navigator = navigator;
            args.leave = [this] {
                left = true;
                delete screen;
            };
            args.created = [this] { created = true; };
        }
        screen = new CreateTicketScreen(container, std::move(args), navigator);
        screen->setGeometry(navigator->rect());
        window.show();
        screen->show();
        return screen;
    }

    // A missing child fails the test without ending it and comes back as null, which click() then
    // checks for.
    template <typename T> T *find(const char *name) const
    {
        T *found = screen->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(QWidget *widget)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    void type(const QString &text)
    {
        ticketcomposetest::typeInto(screen->descriptionField()->textEdit(), text);
    }

    std::shared_ptr<RecordingSupport> support = std::make_shared<RecordingSupport>();
    // The clock hands out this value and then adds one, so the first reading is 1767225600000 and
    // the next 1767225600001. Two captures with the same number in their names are therefore one
    // and the same.
    qint64 now = 1767225600000;
    std::shared_ptr<ScreenshotService> screenshots
        = std::make_shared<ScreenshotService>([this] { return now++; });
    std::shared_ptr<TicketDraftOverlay> overlay = std::make_shared<TicketDraftOverlay>(screenshots);
    // Members are destroyed in reverse order, so the window, with the navigator and screens inside
    // it, goes before the container those screens were built with.
    state::Container container;
    QWidget window;
    QWidget *navigator;
    LocalizationScope scope { &window, QLocale(u"en"_s) };
    // Turns null by itself once the screen is deleted, whether by leave or by its parent.
    QPointer<CreateTicketScreen> screen;
    bool left = false;
    bool created = false;
};

TEST_F(CreateTicket, StartsWithThePendingCaptureAndContextAndTakesThemOnce)
{
    // The capture and the context are both made before the form opens. The form takes them while
    // opening, which empties both services, so a later form would not receive them again.
    ASSERT_TRUE(screenshots->capture().has_value());
    container.read(ticketContextServiceProvider)
        ->capture(navigator, u"support_sidebar"_s, Json { { "id", "u1" } }, std::nullopt);
    open();
    EXPECT_EQ(namesOf(screen->attachments()), QStringList { u"screenshot_1767225600000.png"_s });
    ASSERT_TRUE(screen->ticketContext().has_value());
    EXPECT_EQ(screen->ticketContext()->value("capture_source", ""), "support_sidebar");
    EXPECT_FALSE(screenshots->pendingCapture().has_value());
    EXPECT_FALSE(container.read(ticketContextServiceProvider)->pendingContext().has_value());
    EXPECT_TRUE(find<QWidget>("createTicketCategory_bug_report")->property("checked").toBool());
}

TEST_F(CreateTicket, WithoutAPendingContextCapturesItsOwnOnce)
{
    open();
    ASSERT_TRUE(screen->ticketContext().has_value());
    // capture_source tells the two routes apart: here the form had to make the context itself.
    EXPECT_EQ(screen->ticketContext()->value("capture_source", ""), "ticket_form_fallback");
    EXPECT_TRUE(screen->attachments().isEmpty());
    // isVisible() is true only when the parents are shown as well, which open() has seen to.
    EXPECT_TRUE(find<QWidget>("createTicketNoAttachments")->isVisible());
}

TEST_F(CreateTicket, AResumedDraftKeepsItsTextAsTypedAndLeavesThePendingOnesAlone)
{
    ASSERT_TRUE(screenshots->capture().has_value());
    // The trailing blanks and line break have to survive, since a draft may be resumed in the
    // middle of typing. The capture made above must stay where it is.
    open({ .draft = CreateTicketDraft { .description = u"Gaveta trava  \n"_s,
               .category = TicketCategory::FeatureRequest,
               .attachments = { { u"nota.pdf"_s, "%PDF" } },
               .ticketContext = Json { { "app_version", "3.2.1" } } },
        .navigator = navigator,
        .leave = [] {},
        .created = [] {} });
    EXPECT_EQ(screen->descriptionField()->text(), u"Gaveta trava  \n"_s);
    EXPECT_EQ(screen->category(), TicketCategory::FeatureRequest);
    EXPECT_TRUE(
        find<QWidget>("createTicketCategory_feature_request")->property("checked").toBool());
    EXPECT_EQ(namesOf(screen->attachments()), QStringList { u"nota.pdf"_s });
    // The draft's context holds only a version, so the line has no module part; it also shows that
    // the form kept this context instead of capturing a new one.
    EXPECT_EQ(find<QLabel>("createTicketContextText")->text(), u"v3.2.1"_s);
    EXPECT_TRUE(screenshots->pendingCapture().has_value()) << "a draft takes no pending capture";
}

TEST_F(CreateTicket, SendsTheTicketAndClosesOrKeepsTheFormWhenRefused)
{
    // The context comes with the draft, so the module and version expected in the ticket are known
    // beforehand.
    open({ .draft = CreateTicketDraft { .ticketContext
               = Json { { "app_version", "3.2.1" }, { "inferred_module", "crm" } } },
        .navigator = navigator,
        .leave = [] {},
        .created = [this] { created = true; } });
    click(find<QWidget>("createTicketCategory_other"));
    click(find<SaveButtonBar>("createTicketSubmitBar")->button());
    EXPECT_TRUE(support->sent.isEmpty()) << "a blank description is not sent";
    EXPECT_EQ(screen->descriptionField()->errorText(), u"This field is required"_s);

    screen->handleDroppedFiles({ { u"medidas.pdf"_s, "%PDF" } });
    type(u"  O puxador soltou\nna instalação de ontem "_s);
    support->refusal = u"O servidor recusou"_s;
    click(find<SaveButtonBar>("createTicketSubmitBar")->button());
    // Sending finishes later than the click, and the snack bar is the sign that the refusal has
    // been dealt with. Only after it do the checks on created and on the kept text mean anything.
    ASSERT_TRUE(waitUntil([&] { return ui::SnackBar::current(&window) != nullptr; }));
    EXPECT_EQ(ui::SnackBar::current(&window)->message(), u"O servidor recusou"_s);
    EXPECT_FALSE(created);
    EXPECT_EQ(screen->descriptionField()->text(), u"  O puxador soltou\nna instalação de ontem "_s);

    support->refusal.reset();
    click(find<SaveButtonBar>("createTicketSubmitBar")->button());
    ASSERT_TRUE(waitUntil([&] { return created; }));
    ASSERT_EQ(support->sent.size(), 2);
    const NewTicket &ticket = support->sent.back();
    // The typed text starts and ends with blanks: the subject is its first line without them, and
    // the description loses the outer blanks but keeps the inner line break.
    EXPECT_EQ(ticket.subject, u"O puxador soltou"_s);
    EXPECT_EQ(ticket.description, u"O puxador soltou\nna instalação de ontem"_s);
    EXPECT_EQ(ticket.category, u"other"_s);
    // No step above chose a priority, so this is what the form sends by itself.
    EXPECT_EQ(ticket.priority, u"medium"_s);
    // The raw key from the context is sent, not the label shown to the user.
    EXPECT_EQ(ticket.systemModule, u"crm"_s);
    ASSERT_TRUE(ticket.appContext.has_value());
    // The context travels as JSON text, so it is parsed before it is compared.
    EXPECT_EQ(Json::parse(ticket.appContext->toStdString())["app_version"], "3.2.1");
    EXPECT_EQ(namesOf(ticket.attachments), QStringList { u"medidas.pdf"_s });
    EXPECT_EQ(ui::SnackBar::current(&window)->message(), u"Ticket created successfully!"_s);
}

struct NameCase {
    const char *name;
    const char *fileName;
    const char *shown;
};

// CreateTicket is already a testing::Test, so the parameter comes in through WithParamInterface
// rather than TestWithParam.
class CreateTicketNames : public CreateTicket, public testing::WithParamInterface<NameCase> { };

TEST_P(CreateTicketNames, FileChipsCutPast25AndImageCardsPast14)
{
    const NameCase &c = GetParam();
    const QString name = QString::fromUtf8(c.fileName);
    // isImage() is asked with empty bytes, so the name alone decides here. An image name then gets
    // real picture bytes, while another file can hold anything.
    open({ .draft = CreateTicketDraft { .attachments
               = { { name, PendingAttachment { name, {} }.isImage() ? picture() : "data" } } },
        .navigator = navigator,
        .leave = [] {},
        .created = [] {} });
    auto *chip = screen->findChild<PendingAttachmentChip *>();
    auto *card = screen->findChild<AttachmentImageCard *>();
    // The single attachment appears either as a chip or as a card, so the one not found is null.
    QLabel *label = chip ? chip->nameLabel() : card->nameLabel();
    EXPECT_EQ(label->text(), QString::fromUtf8(c.shown));
}

// The 26 characters of the first name are cut to 22 plus three dots, 25 in all; the 15 of the
// first image name become 11 plus three dots, 14 in all. A name exactly at its limit stays whole,
// extension included.
INSTANTIATE_TEST_SUITE_P(Names, CreateTicketNames,
    testing::Values(
        NameCase { "file26", "contrato_cozinha_final.pdf", "contrato_cozinha_final..." },
        NameCase { "file25", "contrato_cozinha_fina.pdf", "contrato_cozinha_fina.pdf" },
        NameCase { "image15", "bancada_01a.png", "bancada_01a..." },
        NameCase { "image14", "bancada_1a.png", "bancada_1a.png" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CreateTicket, TheCaptureButtonTwiceAttachesTheSameCaptureTwice)
{
    open();
    click(find<ui::Button>("createTicketCapture"));
    click(find<ui::Button>("createTicketCapture"));
    // A second capture would have read a later number from the clock, so equal names show that the
    // second click reused the pending one.
    EXPECT_EQ(namesOf(screen->attachments()),
        (QStringList { u"screenshot_1767225600000.png"_s, u"screenshot_1767225600000.png"_s }));
    EXPECT_EQ(screen->findChildren<AttachmentImageCard *>().size(), 2);
    // Attaching by the button leaves the capture pending, whereas opening a form without a draft
    // takes it.
    EXPECT_TRUE(screenshots->pendingCapture().has_value())
        << "the next form opened without a draft starts with it";
}

TEST_F(CreateTicket, RemovesTheAttachmentWhoseMarkIsClickedAndPreviewsAnImage)
{
    // The image stands between two files, so removing by a wrong position would leave a different
    // pair.
    open({ .draft = CreateTicketDraft { .attachments
               = { { u"um.pdf"_s, "1" }, { u"foto.png"_s, picture() }, { u"três.pdf"_s, "3" } } },
        .navigator = navigator,
        .leave = [] {},
        .created = [] {} });
    // The click opens a modal preview, which has to be gone before the form behind it can take the
    // next click.
    click(screen->findChild<AttachmentImageCard *>());
    auto *preview = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(preview, nullptr);
    preview->reject();
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    click(screen->findChild<AttachmentImageCard *>()->removeMark());
    EXPECT_EQ(namesOf(screen->attachments()), (QStringList { u"um.pdf"_s, u"três.pdf"_s }));
}

TEST_F(CreateTicket, MinimisingResumesInADialogWithTheTextAndTheCapturesOfThePill)
{
    open({ .draft
        = CreateTicketDraft { .attachments = { { u"a.pdf"_s, "1" }, { u"b.pdf"_s, "2" } } },
        .navigator = navigator,
        .leave =
            [this] {
                left = true;
                // Deletion waits for the event loop, because leave runs while the screen is still
                // handling the click on its own button.
                screen->deleteLater();
            },
        .created = [] {} });
    type(u"Veja as capturas "_s);
    click(find<QWidget>("createTicketCategory_general"));
    click(find<ui::IconButton>("createTicketMinimize"));
    EXPECT_TRUE(left);
    ASSERT_NE(overlay->pill(), nullptr);
    EXPECT_EQ(overlay->label(), u"New Ticket"_s);
    // The pill already holds the two files of the form, so its capture is the third. It takes the
    // clock's first reading, as nothing was captured earlier in this test.
    overlay->capture();
    ASSERT_TRUE(waitUntil([&] { return overlay->attachments().size() == 3; }));
    overlay->restore();
    QDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        return dialog != nullptr;
    }));
    // A new form inside the dialog, so it is searched for there; find() would still look in the
    // old screen.
    auto *resumed = dialog->findChild<CreateTicketScreen *>();
    ASSERT_NE(resumed, nullptr);
    EXPECT_EQ(resumed->descriptionField()->text(), u"Veja as capturas "_s);
    EXPECT_EQ(resumed->category(), TicketCategory::General);
    // The files carried over keep their order, and the pill's capture comes after them.
    EXPECT_EQ(namesOf(resumed->attachments()),
        (QStringList { u"a.pdf"_s, u"b.pdf"_s, u"screenshot_1767225600000.png"_s }));

    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(dialog->isVisible()) << "a click outside does not close the draft";
    // No refusal is set, so this first attempt goes through and one ticket is recorded.
    click(resumed->findChild<SaveButtonBar *>(u"createTicketSubmitBar"_s)->button());
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }))
        << "a created ticket closes the dialog";
    EXPECT_EQ(support->sent.size(), 1);
}

} // namespace createticketscreentest

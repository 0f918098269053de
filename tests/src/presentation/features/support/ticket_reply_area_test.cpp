/*
 * Exercises the reply box under a support ticket: composing, attaching files, choosing a status,
 * sending, and minimising into a draft pill. The fixture supplies the send, reopen and leave
 * callbacks and records what reaches them, so tests check both the box and what it passes on.
 * Choosers and the draft overlay come from providers in the state container, and a test overrides
 * a provider before it builds the area. Sending and picking are coroutines, so results are
 * awaited. A stored reply empties the box, while a failed one leaves everything in place for
 * another attempt.
 */
#include "presentation/features/support/replies/ticket_reply_area.h"

#include "typing.h"

#include "data/models/messaging/support_ticket.h"
#include "l10n/localization_scope.h"
#include "presentation/common/files/chosen_upload_files.h"
#include "presentation/common/support/screenshot_service.h"
#include "presentation/common/widgets/files/file_drop_zone.h"
#include "presentation/features/support/attachments/pending_attachment_chip.h"
#include "presentation/features/support/attachments/pending_attachment_sources.h"
#include "presentation/features/support/draft/ticket_draft_overlay_provider.h"

#include "support/png_bytes.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "state/container.h"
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

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace ticketreplyareatest {

// One call of the send callback, with files reduced to their names. Both optionals keep "not
// given" apart from an empty value, which the tests rely on.
struct SentReply {
    std::optional<QStringList> files;
    QString message;
    std::optional<QString> status;
};

QStringList namesOf(const QList<PendingAttachment> &attachments)
{
    QStringList names;
    for (const PendingAttachment &attachment : attachments)
        names.append(attachment.fileName);
    return names;
}

// Encodes a real, tiny PNG, so that chips and previews have something to decode. The chip tests
// use the same bytes under other image extensions too.
QByteArray picture()
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return testsupport::pngBytes(image);
}

class ReplyArea : public testing::Test {
protected:
    // The container gets this overlay before an area exists, so the area and the test work on the
    // same pill.
    ReplyArea()
    {
        window.resize(900, 600);
        navigator = new QWidget(&window);
        navigator->setGeometry(window.rect());
        container.overrideWithValue(ticketDraftOverlayProvider, overlay);
        screenshots->setBoundary(navigator);
    }

    // Builds the area with recording callbacks and shows the window. Initial text and files stand
    // for a draft that is being reopened.
    TicketReplyArea *makeArea(
        const QString &initialMessage = {}, QList<PendingAttachment> initialAttachments = {})
    {
        area = new TicketReplyArea(container,
            { .ticketId = u"T-1042"_s,
                .initialMessage = initialMessage,
                .initialAttachments = std::move(initialAttachments),
                .send = [this](std::optional<QList<PendingAttachment>> files, QString message,
                            std::optional<QString> status) -> QCoro::Task<bool> {
                    // The reply is recorded before the outcome is returned, so a failed send also
                    // shows up in sent. A missing file list stays missing instead of turning into
                    // an empty one.
                    sent.append(
                        { files ? std::optional(namesOf(*files)) : std::nullopt, message, status });
                    co_return stores;
                },
                .reopen = [this](QList<PendingAttachment> files,
                              QString text) { reopened.emplace_back(namesOf(files), text); },
                .navigator = navigator,
                .leave =
                    [this] {
                        left = true;
                        // The area is deleted from inside a callback it runs itself, so whoever
                        // calls leave must not touch the area's members afterwards. The guarded
                        // pointer then reads as null.
                        delete area;
                    } },
            navigator);
        area->setGeometry(0, 300, 900, 300);
        window.show();
        return area;
    }

    void click(QWidget *widget)
    {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    void type(const QString &text) { ticketcomposetest::typeInto(area->field()->textEdit(), text); }

    // Looks the chips up anew on each call, since removing or sending attachments changes them and
    // an older list could hold deleted widgets.
    QList<PendingAttachmentChip *> chips() const
    {
        return area->findChildren<PendingAttachmentChip *>();
    }

    QStringList chipNames() const
    {
        QStringList names;
        for (PendingAttachmentChip *chip : area->findChildren<PendingAttachmentChip *>())
            names.append(chip->nameLabel()->text());
        return names;
    }

    // Chips are found by object name, which doesn't change with the language of the window.
    ui::Chip *statusChip(const char *name) const
    {
        return area->findChild<ui::Chip *>(QString::fromLatin1(name));
    }

    state::Container container;
    std::shared_ptr<ScreenshotService> screenshots
        = std::make_shared<ScreenshotService>([] { return qint64(1767225600000); });
    // Built from the service above, so the two must stay in this order.
    std::shared_ptr<TicketDraftOverlay> overlay = std::make_shared<TicketDraftOverlay>(screenshots);
    QWidget window;
    QWidget *navigator;
    LocalizationScope scope { &window, QLocale(u"en"_s) };
    QPointer<TicketReplyArea> area;
    QList<SentReply> sent;
    // The answer the send callback gives: true for a stored reply, false for a failed one. It is
    // read at the time of each send, so a test can switch it between two attempts.
    bool stores = true;
    std::vector<std::pair<QStringList, QString>> reopened;
    bool left = false;
};

TEST_F(ReplyArea, SendsTheTrimmedTextOrTheAttachmentWordForFilesAlone)
{
    makeArea();
    type(u"   "_s);
    click(area->sendButton());
    EXPECT_TRUE(sent.isEmpty()) << "blanks without files send nothing";

    // The field still holds only blanks, but a file is enough to send. The message can't be empty,
    // so a fixed word takes its place.
    area->addDroppedFiles({ { u"medidas cozinha.pdf"_s, "%PDF-1.4" } });
    click(area->sendButton());
    ASSERT_TRUE(waitUntil([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.front().message, u"(attachment)"_s);
    EXPECT_EQ(sent.front().files, QStringList { u"medidas cozinha.pdf"_s });
    EXPECT_EQ(sent.front().status, std::nullopt) << "an open ticket sends no status";

    // Blanks at both ends are cut, while the line break inside the text stays. The file of the
    // first reply is gone by now, since it was stored.
    type(u"  A bancada chegou riscada.\nSegue foto.  "_s);
    click(area->sendButton());
    ASSERT_TRUE(waitUntil([&] { return sent.size() == 2; }));
    EXPECT_EQ(sent.back().message, u"A bancada chegou riscada.\nSegue foto."_s);
    EXPECT_EQ(sent.back().files, std::nullopt) << "no files is none, not an empty list";
}

TEST_F(ReplyArea, ATicketWaitingForTheUserAsksWhatItBecomesBeforeTheReplyGoes)
{
    // The text is there from the start, so the button can only be disabled because the status is
    // missing.
    makeArea(u"Resolvido, obrigado"_s);
    EXPECT_FALSE(area->findChild<QWidget *>(u"ticketReplyStatusRow"_s)->isVisibleTo(area));
    area->setTicketStatus(TicketStatus::WaitingCustomer);
    EXPECT_TRUE(area->findChild<QWidget *>(u"ticketReplyStatusRow"_s)->isVisibleTo(area));
    EXPECT_FALSE(area->sendButton()->isEnabled());
    type(u" e mais"_s);
    EXPECT_FALSE(area->sendButton()->isEnabled()) << "whatever is typed";

    click(statusChip("ticketReplyStatusResolved"));
    EXPECT_TRUE(area->sendButton()->isEnabled());
    click(statusChip("ticketReplyStatusPendingReview"));
    // A second click on the chosen chip must not clear it, or the reply would be left without a
    // status. Choosing one chip also releases the other.
    click(statusChip("ticketReplyStatusPendingReview"));
    EXPECT_TRUE(statusChip("ticketReplyStatusPendingReview")->isChecked())
        << "the chosen chip stays chosen";
    EXPECT_FALSE(statusChip("ticketReplyStatusResolved")->isChecked());
    click(area->sendButton());
    ASSERT_TRUE(waitUntil([&] { return sent.size() == 1; }));
    // The value sent differs from the name of the chip: pending review goes out as
    // "waiting_internal".
    EXPECT_EQ(sent.front().status, u"waiting_internal"_s);

    EXPECT_EQ(area->replyStatus(), TicketReplyArea::ReplyStatus::none);
    EXPECT_FALSE(statusChip("ticketReplyStatusPendingReview")->isChecked())
        << "a stored reply chooses no status for the next one";
    // The ticket still waits for the user, and neither a text nor a status is left for another
    // reply.
    EXPECT_FALSE(area->sendButton()->isEnabled());
}

TEST_F(ReplyArea, AFailedSendKeepsTheTextTheFilesAndTheStatusAndSaysSo)
{
    stores = false;
    makeArea();
    area->setTicketStatus(TicketStatus::WaitingCustomer);
    area->addDroppedFiles({ { u"nota.pdf"_s, "%PDF" }, { u"foto.png"_s, picture() } });
    type(u"Ainda não funciona"_s);
    click(statusChip("ticketReplyStatusResolved"));
    click(area->sendButton());
    // The snack bar marks the end of the failed attempt; checking earlier could see the box while
    // the send is still under way.
    ASSERT_TRUE(waitUntil([&] { return ui::SnackBar::current(&window) != nullptr; }));
    EXPECT_EQ(ui::SnackBar::current(&window)->message(), u"Error sending message"_s);
    EXPECT_EQ(area->field()->text(), u"Ainda não funciona"_s);
    EXPECT_EQ(namesOf(area->attachments()), (QStringList { u"nota.pdf"_s, u"foto.png"_s }));
    EXPECT_EQ(area->replyStatus(), TicketReplyArea::ReplyStatus::resolved);
    EXPECT_TRUE(area->sendButton()->isEnabled()) << "the user can send again";

    stores = true;
    bool scrolled = false;
    // This signal, not the recorded call, shows that the reply was stored. The callback records
    // before it returns, so waiting for the size of sent could be too early to find the box
    // emptied.
    QObject::connect(area, &TicketReplyArea::sent, [&] { scrolled = true; });
    click(area->sendButton());
    ASSERT_TRUE(waitUntil([&] { return scrolled; }));
    EXPECT_EQ(sent.back().files, (QStringList { u"nota.pdf"_s, u"foto.png"_s }));
    EXPECT_EQ(sent.back().status, u"resolved"_s);
    EXPECT_EQ(area->field()->text(), QString());
    EXPECT_TRUE(chips().isEmpty());
    EXPECT_FALSE(area->findChild<QWidget *>(u"ticketReplyAttachments"_s)->isVisibleTo(area));
}

TEST_F(ReplyArea, WhileTheThreadStoresAReplyNothingMoreIsSent)
{
    makeArea(u"Olá"_s);
    area->setSendingMessage(true);
    EXPECT_FALSE(area->sendButton()->isVisibleTo(area));
    // Calls the method directly, since the button is hidden. The guard therefore has to sit in the
    // method itself and not only in the button.
    area->sendMessage();
    EXPECT_TRUE(sent.isEmpty());
    // The text was never sent and is still in the field, so the button is usable again at once.
    area->setSendingMessage(false);
    EXPECT_TRUE(area->sendButton()->isEnabled());
}

// One row of the chip test. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct ChipCase {
    const char *name;
    const char *fileName;
    const char *shown;
    bool image;
};

class ReplyChip : public ReplyArea, public testing::WithParamInterface<ChipCase> { };

TEST_P(ReplyChip, ShowsTheNameCutPast20AndAThumbnailOnlyForImages)
{
    const ChipCase &c = GetParam();
    makeArea({}, { { QString::fromUtf8(c.fileName), c.image ? picture() : QByteArray("data") } });
    ASSERT_EQ(chips().size(), 1);
    PendingAttachmentChip *chip = chips().front();
    EXPECT_EQ(chip->nameLabel()->text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(chip->showsThumbnail(), c.image);
    // The preview opens without blocking the click, so the active modal widget can be read right
    // after it. For other files there must be none.
    click(chip->nameLabel());
    auto *preview = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    EXPECT_EQ(preview != nullptr, c.image) << "only an image opens a preview";
    if (preview)
        preview->reject();
    // The dialog has to be gone before the test ends, or it would still be the active modal widget
    // for the next case.
    ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
}

// "orcamento_final_2.pdf" has 21 characters and keeps its first 17 plus three dots; the name with
// 20 stays whole. The type is judged by the end of the name, whatever its case, and a name without
// a dot counts as its own extension: "png" is an image, "relatorio" is not.
INSTANTIATE_TEST_SUITE_P(Names, ReplyChip,
    testing::Values(
        ChipCase { "twentyOne", "orcamento_final_2.pdf", "orcamento_final_2...", false },
        ChipCase { "twenty", "orcamento_final2.pdf", "orcamento_final2.pdf", false },
        ChipCase { "upperCaseImage", "photo.JPG", "photo.JPG", true },
        ChipCase { "accentedImage", "bancada_não_ok.webp", "bancada_não_ok.webp", true },
        ChipCase { "noDot", "png", "png", true },
        ChipCase { "noDotNoImage", "relatorio", "relatorio", false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReplyArea, RemovingTheMiddleChipKeepsTheOthersInOrder)
{
    makeArea({}, { { u"um.pdf"_s, "1" }, { u"dois.pdf"_s, "2" }, { u"três.pdf"_s, "3" } });
    ASSERT_EQ(chips().size(), 3);
    click(chips().at(1)->removeMark());
    // The stored list and the visible chips are checked separately, because a removal has to reach
    // both and leave the same order.
    EXPECT_EQ(namesOf(area->attachments()), (QStringList { u"um.pdf"_s, u"três.pdf"_s }));
    EXPECT_EQ(chipNames(), (QStringList { u"um.pdf"_s, u"três.pdf"_s }));
}

TEST_F(ReplyArea, PickedFilesJoinInOrderAndEmptyOnesAreLeftOut)
{
    testsupport::TemporaryDataFolder folder;
    // The middle file has no bytes and is skipped. One file from before plus two of the three
    // picked make the three awaited below, with the earlier one first.
    const QStringList paths { folder.write(u"planta baixa.pdf"_s, "%PDF-1.7"),
        folder.write(u"vazio.txt"_s, {}), folder.write(u"medidas.csv"_s, "a;b\n1,5;2") };
    container.overrideWithValue(
        uploadFilesPickerProvider, UploadFilesPicker([paths](QWidget *) { return paths; }));
    makeArea({}, { { u"antes.pdf"_s, "0" } });
    click(area->findChild<ui::IconButton *>(u"ticketReplyFiles"_s));
    ASSERT_TRUE(waitUntil([&] { return area->attachments().size() == 3; }));
    EXPECT_EQ(namesOf(area->attachments()),
        (QStringList { u"antes.pdf"_s, u"planta baixa.pdf"_s, u"medidas.csv"_s }));
    EXPECT_EQ(area->attachments().last().bytes, "a;b\n1,5;2");
}

// Answers every pick with the pictures it holds, as the desktop's chooser does.
class ScriptedPhotos : public ImagePickingFacility {
public:
    explicit ScriptedPhotos(QStringList paths)
        : _paths(std::move(paths))
    { }
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return _paths; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return std::nullopt;
    }

private:
    QStringList _paths;
};

TEST_F(ReplyArea, PickedPhotosJoinInThePickersOrder)
{
    testsupport::TemporaryDataFolder folder;
    const QStringList paths { folder.write(u"ilha.png"_s, picture()),
        folder.write(u"rodapé.png"_s, picture()) };
    // The value is wrapped as a pointer to the interface, the type this provider is overridden
    // with.
    container.overrideWithValue(ticketPhotoPickerProvider,
        std::shared_ptr<ImagePickingFacility>(std::make_shared<ScriptedPhotos>(paths)));
    makeArea();
    click(area->findChild<ui::IconButton *>(u"ticketReplyPhotos"_s));
    ASSERT_TRUE(waitUntil([&] { return area->attachments().size() == 2; }));
    EXPECT_EQ(namesOf(area->attachments()), (QStringList { u"ilha.png"_s, u"rodapé.png"_s }));
    EXPECT_TRUE(chips().front()->showsThumbnail());
}

TEST_F(ReplyArea, MinimisingHandsTheDraftToThePillAndRestoringReopensWithTheCapture)
{
    makeArea({}, { { u"orçamento.pdf"_s, "%PDF" }, { u"cozinha.png"_s, picture() } });
    type(u"Veja a tela  "_s);
    area->setTicketStatus(TicketStatus::WaitingCustomer);
    click(statusChip("ticketReplyStatusResolved"));
    // Capture on the reply box minimises it: the draft goes to the overlay and leave deletes the
    // area. From here on the test may only use the overlay and the recorded values.
    click(area->findChild<ui::IconButton *>(u"ticketReplyCapture"_s));
    EXPECT_TRUE(left) << "the thread steps aside";
    ASSERT_NE(overlay->pill(), nullptr);
    EXPECT_EQ(overlay->label(), u"Ticket"_s);
    // The screenshot is taken while the draft waits in the pill, and is added behind the two files
    // it already holds.
    overlay->capture();
    ASSERT_TRUE(waitUntil([&] { return overlay->attachments().size() == 3; }));
    overlay->restore();
    ASSERT_EQ(reopened.size(), 1u);
    EXPECT_EQ(reopened.front().first,
        (QStringList { u"orçamento.pdf"_s, u"cozinha.png"_s, u"screenshot_1767225600000.png"_s }));
    // The trailing blanks survive here, unlike in a sent message, because trimming belongs to
    // sending and not to storing a draft.
    EXPECT_EQ(reopened.front().second, u"Veja a tela  "_s) << "the text as typed";
}

} // namespace ticketreplyareatest

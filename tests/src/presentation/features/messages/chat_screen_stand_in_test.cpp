/*
 * Drives the chat screens of Ana's app against a running backend while other people act through
 * raw requests with their own tokens. What they send reaches the widgets when a clock moved by
 * hand makes the app's timers due; the tests then wait in real time for the answer. Checks are
 * made at both ends, on the widgets and on what the backend stores, and media is fetched back and
 * measured with outside programs. SetUp's order matters: the optional relay is connected before
 * the sign-in, and the chat input's services are replaced before a page opens.
 */
#include "app/picture_credentials_binding.h"
#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/app_router.h"
#include "presentation/common/chat/bubble/audio_message_content.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/bubble/voice_playback.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/input/chat_input_services_provider.h"
#include "presentation/common/chat/message_notification_banner.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/notifications/message_banner_overlay.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"
#include "presentation/features/dashboard/navigation/sidebar_menu_tile.h"
#include "presentation/features/messages/chat/chat_route_page.h"
#include "presentation/features/messages/chat/chat_screen.h"
#include "presentation/features/messages/conversations/conversations_screen.h"
#include "presentation/features/messages/list/conversation_tile.h"

#include "../../common/chat/chat_input_fakes.h"
#include "../auth/screens/auth_screen_fixture.h"

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "support/when_shown.h"

#include "ui/buttons/icon_button.h"
#include "ui/network_picture.h"
#include "ui/text_area.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// A relay on loopback between the app and the stand-in that loses the answer to the first chat
// message sent through it: the stand-in has stored the message, the app hears nothing back.
class AnswerLosingRelay : public QObject {
public:
    explicit AnswerLosingRelay(const QUrl &target)
        : _target(target)
    {
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The number
        // is known only from here on, which is why baseUrl() asks the server for it.
        _server.listen(QHostAddress::LocalHost, 0);
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            // nextPendingConnection() gives null once the queue is empty, which ends the loop.
            while (QTcpSocket *client = _server.nextPendingConnection())
                relay(client);
        });
    }

    [[nodiscard]] QString baseUrl() const
    {
        return u"http://127.0.0.1:%1/api/v1"_s.arg(_server.serverPort());
    }
    /// The `Idempotency-Key` of each chat message sent through the relay, in order.
    [[nodiscard]] const QList<QByteArray> &messageKeys() const { return _keys; }

private:
    // Reads one header from the raw bytes of a request, looking only above the blank line that
    // ends the head. Names are compared in lower case, so `name` has to be passed that way. For
    // "Idempotency-Key: a1\r" the part after the first colon is trimmed to "a1", which also drops
    // the carriage return; later colons stay in the value. A missing header gives an empty array.
    static QByteArray headerOf(const QByteArray &request, const QByteArray &name)
    {
        for (const QByteArray &line : request.left(request.indexOf("\r\n\r\n")).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }

    // Joins one connection of the app to one of the backend and copies bytes both ways as they
    // arrive. The upstream socket is a child of the client socket, so deleting the client ends
    // both. `loseAnswer` is shared by the two lambdas and belongs to this connection alone, while
    // `_lostOne` belongs to the whole relay.
    void relay(QTcpSocket *client)
    {
        auto *upstream = new QTcpSocket(client);
        // This only starts connecting. Bytes written before the connection stands wait in the
        // socket's buffer, so the first request needs no extra handling.
        upstream->connectToHost(_target.host(), quint16(_target.port()));
        const auto loseAnswer = std::make_shared<bool>(false);
        connect(client, &QTcpSocket::readyRead, upstream, [this, client, upstream, loseAnswer] {
            const QByteArray bytes = client->readAll();
            const QByteArray requestLine = bytes.left(bytes.indexOf("\r\n"));
            // Matches "POST /api/v1/conversations/12/messages HTTP/1.1", but neither a read of the
            // same path, nor the typing signal, nor the request that starts a conversation. A
            // chunk holding only a body does not match either and leaves the flag as its head set
            // it.
            if (requestLine.startsWith("POST /api/v1/conversations/")
                && requestLine.endsWith("/messages HTTP/1.1")) {
                // The key is noted before the answer's fate is decided, so the lost try is in the
                // list too. std::exchange gives the old value and leaves true behind: the first
                // message gets !false and loses its answer, later ones get !true and keep it.
                _keys.append(headerOf(bytes, "idempotency-key"));
                *loseAnswer = !std::exchange(_lostOne, true);
            }
            upstream->write(bytes);
        });
        connect(upstream, &QTcpSocket::readyRead, client, [client, upstream, loseAnswer] {
            const QByteArray bytes = upstream->readAll();
            // The loss happens when the answer comes back and not when the request goes out, so
            // the backend has handled the message by then. Dropping the request instead would test
            // a plain resend, with nothing stored twice to guard against.
            if (*loseAnswer) {
                client->abort();
                // abort() also emits disconnected, which asks for the same deletion. Asking twice
                // is harmless, as deleteLater() deletes an object once.
                client->deleteLater();
                return;
            }
            client->write(bytes);
        });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }

    // Only the host and port are used; the path comes with each request of the app.
    QUrl _target;
    QTcpServer _server;
    QList<QByteArray> _keys;
    // Set by the first chat message on whichever connection brings it and never cleared, so one
    // relay loses one answer.
    bool _lostOne = false;
};

// Ana's shop on the stand-in, with Bruno of the sales team writing to her from his own app.
class ChatScreenStandInTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        // The app has to be pointed at the relay before it signs in. backend->baseUrl() still
        // names the backend itself, so download() and sendMedia() go past the relay.
        if (throughRelay) {
            relay = std::make_unique<AnswerLosingRelay>(QUrl(backend->baseUrl()));
            connectTo(relay->baseUrl());
        }
        signInAsCompanyOwner();
        const auto &user = *container.read(authProvider).user;
        ana = user.id;
        const Json signedIn = addSignedInMember(u"Bruno Lima"_s, u"bruno@shop.com"_s);
        // Bruno's token lets the helpers act as him while the app stays signed in as Ana.
        bruno = QString::fromStdString(signedIn["data"]["token"].get<std::string>());
        picker->copies = pictures.path();
        // The input gets the same picker, recorder and clock objects that the fixture holds, so a
        // test can still change picker->path or recorder->source after the page is open.
        container.overrideWithValue(chatInputServicesProvider,
            ChatInput::Services {
                .recorder = recorder, .picker = picker, .clock = clock, .folder = [this] {
                    return notes.path();
                } });
    }

    // Bruno starts his chat with Ana and gives its id.
    QString brunoStartsTheChat(const char *message)
    {
        // The opening message is already the first one in the chat, so tests count one bubble from
        // here before anyone writes more.
        const Json started = sendAs(bruno, u"/conversations"_s,
            Json {
                { "user_id", ana.toLongLong() }, { "message", message }, { "type", "internal" } });
        // dump() writes a number as 12 and a string as "12" with its quotes; removing the quotes
        // brings both to the bare id.
        return QString::fromStdString(started["data"]["conversation"]["id"].dump()).remove(u'"');
    }

    // Nothing tells the app about this message. A test that expects it on screen has to move the
    // clock by the poll period of whatever should notice it.
    void brunoWrites(const QString &conversation, const char *text)
    {
        sendAs(bruno, u"/conversations/"_s + conversation + u"/messages"_s,
            Json { { "content", text } });
    }

    // Opens `location` with the message banner over the page, its taps going to this router.
    void openWithBanner(const QString &location, QSize size)
    {
        open(location, QLocale(QLocale::English), size);
        // The router stays owned by the fixture: the empty deleter lends it to the provider
        // without a second delete. It is read after open(), so the provider gets the router that
        // open() leaves in place.
        container.overrideWithValue(appRouterProvider,
            std::shared_ptr<router::Router>(appRouter.get(), [](router::Router *) {}));
        banners = new MessageBannerOverlay(container, window, clock);
    }

    /// Moves the app's clock on and lets its timers see it.
    void passTime(std::chrono::milliseconds step)
    {
        // Any duration converts to milliseconds at the call, so passTime(std::chrono::seconds(3))
        // moves the clock by 3000. The queued work is run as well, because a moved clock alone
        // does not run what has become due.
        clock->moveAhead(step.count());
        testsupport::runQueuedWork();
    }

    // A missing tile, a missing badge and a hidden badge all give 0. Waiting for 0 therefore says
    // something only after a higher count was seen, as the test below does.
    [[nodiscard]] int sidebarBadge() const
    {
        auto *tile = window->findChild<SidebarMenuTile *>(u"sidebarTile:/messages"_s);
        auto *badge = tile ? tile->findChild<PulsingUnreadBadge *>() : nullptr;
        return badge && badge->isVisible() ? badge->count() : 0;
    }

    // Looked up anew at each call, since opening another page can replace the screen. It is null
    // until a chat page exists, which is why the waits begin with `chat() &&`.
    [[nodiscard]] ChatScreen *chat() const { return window->findChild<ChatScreen *>(); }

    // The messages of the conversation as the backend stores them.
    Json storedMessages(const QString &conversation)
    {
        // Asks through the app's own client, so as Ana, with a new request at each call. That lets
        // a test call it repeatedly while it waits for an upload to arrive. Messages come oldest
        // first.
        const Json reply
            = awaitTask(container.read(apiClientProvider)
                            ->get(u"/conversations/"_s + conversation + u"/messages"_s))
                  .data;
        return reply["data"];
    }

    // The bytes of a stored message's media as Ana's app reads them, written to `file`.
    void download(const std::string &url, const QString &file)
    {
        // The fixture keeps no token of Ana's, so a new sign-in supplies one for this request.
        const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
            Json { { "email", "ana@shop.com" }, { "password", "correct horse" } }, {});
        const QString address = QString::fromStdString(url).startsWith(u"http"_s)
            ? QString::fromStdString(url)
            : backend->baseUrl().chopped(QStringLiteral("/api/v1").size())
                + QString::fromStdString(url);
        QNetworkAccessManager network;
        QNetworkRequest request { QUrl(address) };
        request.setRawHeader(
            "Authorization", "Bearer " + QByteArray::fromStdString(signedIn["data"]["token"]));
        QNetworkReply *reply = network.get(request);
        // A failed ASSERT leaves only this function and not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE. Without it a test would go on to measure a file that was never
        // written.
        ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        ASSERT_EQ(reply->error(), QNetworkReply::NoError) << address.toStdString();
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(reply->readAll());
        reply->deleteLater();
    }

    // Sends `file` into the conversation as the user of `token`, from that user's own app.
    void sendMedia(const QString &token, const QString &conversation, const QString &file,
        const QByteArray &type, const QByteArray &duration = {})
    {
        QHttpMultiPart form(QHttpMultiPart::FormDataType);
        QList<std::pair<QByteArray, QByteArray>> fields { { "type", type } };
        // Left out when empty, as for a photo; a voice note passes its length in seconds, such as
        // "8".
        if (!duration.isEmpty())
            fields.append({ "duration", duration });
        for (const auto &[name, value] : fields) {
            QHttpPart part;
            part.setHeader(
                QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
            part.setBody(value);
            form.append(part);
        }
        QFile bytes(file);
        ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
        QHttpPart media;
        media.setHeader(QNetworkRequest::ContentDispositionHeader,
            "form-data; name=\"media\"; filename=\"" + QFileInfo(file).fileName().toUtf8() + "\"");
        // The file's bytes are copied into the part, so the request does not depend on the file
        // staying open.
        media.setBody(bytes.readAll());
        form.append(media);
        QNetworkAccessManager network;
        // No Content-Type is set here: post() writes it for a multipart form, together with the
        // boundary that separates the parts.
        QNetworkRequest request(
            QUrl(backend->baseUrl() + u"/conversations/"_s + conversation + u"/messages"_s));
        request.setRawHeader("Accept", "application/json");
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply *reply = network.post(request, &form);
        // The form lives on this function's stack and is read while the request is under way, so
        // the function may not return before the reply has finished.
        ASSERT_TRUE(waitUntil([reply] { return reply->isFinished(); }));
        ASSERT_LT(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 300)
            << reply->readAll().toStdString();
        reply->deleteLater();
    }

    // A stereo AAC tone of `seconds`, as a recorder of this desktop makes a note.
    static testsupport::ProgramRun makeTone(const QString &file, int seconds)
    {
        // ffmpeg generates the tone itself, so no sample file is needed. Two channels, 44100 Hz
        // and AAC are the values that ffprobe is asked about later. The run is returned so that
        // the caller can check the exit code and print the error text.
        return testsupport::runProgram(u"ffmpeg"_s,
            { u"-v"_s, u"error"_s, u"-f"_s, u"lavfi"_s, u"-i"_s,
                u"sine=frequency=440:duration=%1"_s.arg(seconds), u"-ac"_s, u"2"_s, u"-ar"_s,
                u"44100"_s, u"-c:a"_s, u"aac"_s, u"-b:a"_s, u"128k"_s, file });
    }

    // Cid signs up and opens Elm Cabinets, another company; gives the company's id.
    QString cidOpensElmCabinets()
    {
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void and this one
        // returns the id.
        EXPECT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Cid Elm" }, { "email", "cid@elm.test" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        // The link is followed before the sign-in on the next line, whose token then creates the
        // company.
        followVerificationLink(u"cid@elm.test"_s);
        const Json elm = sendAs(cidSignsIn(), u"/companies"_s, Json { { "name", "Elm Cabinets" } });
        return QString::fromStdString(elm["data"]["id"].dump()).remove(u'"');
    }

    // Each call signs in again and gives that sign-in's token. Cid has to be registered already,
    // so cidOpensElmCabinets() comes first.
    QString cidSignsIn()
    {
        const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
            Json { { "email", "cid@elm.test" }, { "password", "correct horse" } }, {});
        return QString::fromStdString(signedIn["data"]["token"].get<std::string>());
    }

    static Json lastOfType(const Json &messages, const char *type)
    {
        // Starts as null and is overwritten by each match, so the newest message of the type wins.
        // With no match it stays null, which the waiting tests check with is_null().
        Json found;
        for (const Json &message : messages)
            if (message.value("type", "") == type)
                found = message;
        return found;
    }

    // Sends one half of a click to the middle of the widget, so that a test can let time pass
    // between press and release. The release reports no button as held, since buttons() describes
    // the state after the event.
    static void press(QWidget *target, QEvent::Type type)
    {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton),
            Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    /// The app reaches the stand-in through `relay`, set before the start.
    bool throughRelay = false;
    // Null unless throughRelay was set before SetUp ran.
    std::unique_ptr<AnswerLosingRelay> relay;
    QString ana, bruno;
    QPointer<MessageBannerOverlay> banners;
    // The files are kept apart by use: pictures to pick here, the folder handed to the chat input
    // in `notes`, and generated tones and downloads in `kept`.
    testsupport::TemporaryDataFolder pictures;
    testsupport::TemporaryDataFolder notes;
    testsupport::TemporaryDataFolder kept;
    std::shared_ptr<chatinputtest::PictureChooser> picker
        = std::make_shared<chatinputtest::PictureChooser>();
    std::shared_ptr<chatinputtest::FakeRecorder> recorder
        = std::make_shared<chatinputtest::FakeRecorder>();
};

// Bruno writes while Ana has the messages page open: within the count's 10 s the sidebar's badge
// rises, the banner tells of the message, and its click opens the chat, which drops the count at
// once. Bruno's typing shows within the 5 s of its check; Ana's photo and voice note reach the
// backend as a JPEG of at most 1920 px and a stereo AAC note of 44.1 kHz.
TEST_F(ChatScreenStandInTest, AMessageFromAColleagueIsHeardOpenedAndAnsweredWithAPhotoAndANote)
{
    const QString conversation = brunoStartsTheChat("The 36 in. base cabinets arrived");
    openWithBanner(routeids::messages.path.toString(), QSize(1280, 720));
    // Bruno's opening message was written before the page opened, so the count starts at 1 and not
    // at 0.
    ASSERT_TRUE(waitUntil([&] { return sidebarBadge() == 1; })) << sidebarBadge();

    brunoWrites(conversation, "2 of them have a cracked side panel");
    // Moves the clock by exactly one period, which makes the next count due. Its answer still
    // takes real time, hence the wait after it.
    passTime(UnreadCount::kPollPeriod);
    ASSERT_TRUE(waitUntil([&] { return sidebarBadge() == 2; })) << sidebarBadge();
    MessageNotificationBanner *banner = nullptr;
    // Each try moves the clock one more second, because the banner depends on a check whose moment
    // the test does not know. The pointer is looked up again each time and stays set for the lines
    // after the wait.
    ASSERT_TRUE(waitUntil([&] {
        passTime(std::chrono::seconds(1));
        banner = window->findChild<MessageNotificationBanner *>();
        return banner && banner->isVisible();
    }));
    const auto bannerTexts = banner->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(bannerTexts.begin(), bannerTexts.end(),
        [](const QLabel *label) { return label->text().contains(u"cracked side panel"_s); }));
    QTest::mouseClick(
        banner, Qt::LeftButton, {}, QPoint(banner->width() / 3, banner->height() / 2));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isVisible(); }));
    EXPECT_EQ(location(), locationOf(routeids::chat, { { u"conversationId"_s, conversation } }));
    // Read before the backend's count comes back: no time passes.
    EXPECT_TRUE(waitUntil([&] { return sidebarBadge() == 0; })) << sidebarBadge();
    ASSERT_TRUE(waitUntil([&] { return chat()->bubbles().size() == 2; }));
    EXPECT_EQ(chat()->findChild<QLabel *>(u"chatScreenName"_s)->toolTip(), u"Bruno Lima"_s);

    auto *typing = chat()->findChild<QLabel *>(u"chatScreenTyping"_s);
    // Hidden before Bruno types, so that the label showing later is proved to come from his
    // signal.
    EXPECT_FALSE(typing->isVisible());
    sendAs(bruno, u"/conversations/"_s + conversation + u"/typing"_s, Json::object());
    passTime(std::chrono::seconds(5));
    EXPECT_TRUE(waitUntil([&] { return typing->isVisible(); }));

    // The photo, picked from the gallery by its menu.
    picker->path = pictures.filePath(u"moreno-kitchen.png"_s);
    // Larger than the limit on purpose: 1920 / 2400 is 0.8, and 1600 * 0.8 is 1280, hence the 1920
    // by 1280 expected below. Saving it as PNG also shows that the upload was turned into a JPEG.
    QImage photo(2400, 1600, QImage::Format_RGB32);
    photo.fill(QColor(0x8a, 0x6d, 0x4b));
    ASSERT_TRUE(photo.save(picker->path, "PNG"));
    // Set up before the click that opens the menu, so the handler is already waiting when the menu
    // appears. It clicks the middle of the first entry's rectangle, as a user would, instead of
    // triggering the action directly.
    testsupport::whenShown<QMenu>([](QMenu *menu) {
        QAction *gallery = menu->actions().first();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(gallery).center());
    });
    QTest::mouseClick(chat()->input()->attachButton(), Qt::LeftButton);
    Json image;
    // The upload runs on after the click, so the backend's list is asked until it holds an image.
    ASSERT_TRUE(waitUntil([&] {
        image = lastOfType(storedMessages(conversation), "image");
        return !image.is_null();
    }));
    // Saved without an extension, so identify has to tell the format from the bytes.
    const QString stored = kept.filePath(u"photo"_s);
    ASSERT_NO_FATAL_FAILURE(download(image["media_url"].get<std::string>(), stored));
    const testsupport::ProgramRun identified
        = testsupport::runProgram(u"identify"_s, { u"-format"_s, u"%m %w %h"_s, stored });
    ASSERT_EQ(identified.exitCode, 0) << identified.err.toStdString();
    EXPECT_EQ(identified.out.trimmed(), u"JPEG 1920 1280"_s);

    // The check stands here and not at the top, so the badge, banner, typing and photo parts still
    // run on a machine without ffmpeg.
    if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    // The recorder is a fake, so it is given a real three-second AAC file to deliver. The path has
    // to be set before the button is pressed.
    recorder->source = kept.filePath(u"tone.m4a"_s);
    const testsupport::ProgramRun made = makeTone(recorder->source, 3);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    // Held past the hold time, then three seconds of note.
    QWidget *mic = chat()->input()->micButton();
    press(mic, QEvent::MouseButtonPress);
    passTime(std::chrono::milliseconds(ChatInput::kHoldMilliseconds));
    // Recording has to be under way before the clock moves again. Otherwise the three seconds
    // could pass before the note began, and its length would come out wrong.
    ASSERT_TRUE(waitUntil([&] { return chat()->input()->isRecording(); }));
    passTime(std::chrono::seconds(3));
    press(mic, QEvent::MouseButtonRelease);
    Json note;
    ASSERT_TRUE(waitUntil([&] {
        note = lastOfType(storedMessages(conversation), "audio");
        return !note.is_null();
    }));
    // The default of -1 makes a missing duration fail here instead of passing as some valid
    // length.
    EXPECT_EQ(note.value("media_duration", -1), 3) << note.dump();
    const QString voice = kept.filePath(u"note"_s);
    ASSERT_NO_FATAL_FAILURE(download(note["media_url"].get<std::string>(), voice));
    const testsupport::ProgramRun probed = testsupport::runProgram(u"ffprobe"_s,
        { u"-v"_s, u"error"_s, u"-show_entries"_s,
            u"stream=codec_name,channels,sample_rate:format=duration"_s, u"-of"_s,
            u"default=noprint_wrappers=1"_s, voice });
    ASSERT_EQ(probed.exitCode, 0) << probed.err.toStdString();
    EXPECT_TRUE(probed.out.contains(u"codec_name=aac"_s)) << probed.out.toStdString();
    EXPECT_TRUE(probed.out.contains(u"channels=2"_s)) << probed.out.toStdString();
    EXPECT_TRUE(probed.out.contains(u"sample_rate=44100"_s)) << probed.out.toStdString();
    // ffprobe prints one key=value pair on each line. "duration=" has 9 characters, so the number
    // starts at `at + 9` and ends at the line break: "duration=3.018000" reads as 3.018. The
    // tolerance of 0.1 allows for AAC's frames of 1024 samples, about 23 ms at 44.1 kHz, which
    // seldom add up to exactly three seconds.
    const qsizetype at = probed.out.indexOf(u"duration="_s);
    ASSERT_GE(at, 0);
    EXPECT_NEAR(probed.out.mid(at + 9).section(u'\n', 0, 0).toDouble(), 3.0, 0.1);
}

class ChatLostAnswerTest : public ChatScreenStandInTest {
protected:
    // Set in the constructor because GoogleTest runs SetUp after it. In a test's body it would
    // come too late, with the app already connected.
    ChatLostAnswerTest() { throughRelay = true; }
};

// Ana works on Chicago's clock: a message Bruno wrote at 20:46 UTC on a winter day reads 14:46 in
// the list and in the thread, not the machine's UTC.
TEST_F(ChatScreenStandInTest, TimesReadOnTheUsersClockInTheListAndTheThread)
{
    // The backend's clock is set before Bruno writes, so his message gets this time. In January
    // Chicago is 6 hours behind UTC, and 20:46 becomes 14:46; in summer it would be 15:46.
    ASSERT_TRUE(backend->setClock(QDateTime(QDate(2026, 1, 14), QTime(20, 46), Qt::UTC)));
    awaitTask(container.read(apiClientProvider)
                  ->put(u"/auth/settings"_s,
                      Json { { "timezone", "America/Chicago" }, { "time_format", "24h" } }));
    // The settings were written straight to the backend, so the app's provider has to read them
    // again before the pages open. The 24-hour format matters to the checks too: 2:46 PM would not
    // end with 14:46.
    awaitTask(container.notifier(userSettingsProvider)->refresh());
    const QString conversation = brunoStartsTheChat("Crown moulding is on site");
    open(routeids::messages.path.toString(), QLocale(QLocale::English), QSize(1280, 720));
    QLabel *stamp = nullptr;
    // The All tab's tile; the other tabs hold theirs out of sight.
    ASSERT_TRUE(waitUntil([&] {
        // Cleared at each try, so that a label found earlier and perhaps deleted since is not
        // kept.
        stamp = nullptr;
        for (auto *label : window->findChildren<QLabel *>(u"conversationTileTime"_s))
            if (label->isVisible())
                stamp = label;
        return stamp != nullptr;
    }));
    // Only the end is compared, which leaves room for a day or date in front of the time.
    EXPECT_TRUE(stamp->text().endsWith(u"14:46"_s)) << stamp->text().toStdString();

    open(locationOf(routeids::chat, { { u"conversationId"_s, conversation } }),
        QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->bubbles().size() == 1; }));
    const QString time = chat()->bubbles().first()->findChild<QLabel *>(u"messageTime"_s)->text();
    EXPECT_TRUE(time.endsWith(u"14:46"_s)) << time.toStdString();
}

// What arrives while Ana has the chat open is read there: closing it leaves no badge behind.
// A picture picked while words are typed takes the words along, after it.
TEST_F(ChatScreenStandInTest, WhatArrivesInAnOpenChatIsReadAndAPictureTakesTheTypedWords)
{
    const QString conversation = brunoStartsTheChat("Which pulls for the island?");
    openWithBanner(
        locationOf(routeids::chat, { { u"conversationId"_s, conversation } }), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->bubbles().size() == 1; }));
    // Asks the backend and not the sidebar, because the app can drop its own badge before the
    // backend knows that anything was read.
    const auto unreadAtBackend = [this] {
        return awaitTask(container.read(apiClientProvider)->get(u"/messages/unread-count"_s))
            .data["data"]["count"]
            .get<int>();
    };
    // The opening message has to be counted as read first. The zero checked further down then
    // speaks for the two messages that arrive while the chat is open.
    ASSERT_TRUE(waitUntil([&] { return unreadAtBackend() == 0; }));

    brunoWrites(conversation, "Brushed brass, 128 mm centres");
    brunoWrites(conversation, "Same as the Moreno kitchen");
    passTime(ChatThreadNotifier::kPollPeriod);
    ASSERT_TRUE(waitUntil([&] { return chat()->bubbles().size() == 3; }));
    EXPECT_TRUE(waitUntil([&] { return unreadAtBackend() == 0; })) << unreadAtBackend();

    picker->path = pictures.filePath(u"pulls.png"_s);
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(0xb5, 0x9a, 0x5b));
    ASSERT_TRUE(photo.save(picker->path, "PNG"));
    // The words have to be in the field before the picture is picked, since the pick is what sends
    // them.
    chat()->input()->field()->setText(u"These, on the island's drawers"_s);
    testsupport::whenShown<QMenu>([](QMenu *menu) {
        QAction *gallery = menu->actions().first();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(gallery).center());
    });
    QTest::mouseClick(chat()->input()->attachButton(), Qt::LeftButton);
    QStringList kinds;
    // Five entries are Bruno's three messages, the picture and the words. Each is written as
    // type:content, so indexes 3 and 4 show both the order and that the words went as a text
    // message of their own. The list is emptied at each try, or the entries would pile up.
    ASSERT_TRUE(waitUntil([&] {
        kinds.clear();
        for (const Json &message : storedMessages(conversation))
            kinds.append(QString::fromStdString(message.value("type", "")) + u':'
                + QString::fromStdString(message.value("content", "")));
        return kinds.size() == 5;
    })) << kinds.join(u" | "_s).toStdString();
    EXPECT_TRUE(kinds.at(3).startsWith(u"image:"_s)) << kinds.at(3).toStdString();
    EXPECT_EQ(kinds.at(4), u"text:These, on the island's drawers"_s);
    EXPECT_TRUE(chat()->input()->field()->text().isEmpty());
}

// Ana's message is stored, but its answer is lost on the way: the send fails, or the client sends
// it again by itself; either way the second try goes under the same key and the backend keeps one
// message.
TEST_F(ChatLostAnswerTest, AMessageWhoseAnswerIsLostIsRetriedOnceAndStoredOnce)
{
    const QString conversation = brunoStartsTheChat("Which hinges for the pantry doors?");
    open(locationOf(routeids::chat, { { u"conversationId"_s, conversation } }),
        QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->bubbles().size() == 1; }));
    const QString text = u"Soft-close, 110 degrees, 14 of them"_s;
    chat()->input()->field()->setText(text);
    QTest::mouseClick(chat()->input()->sendButton(), Qt::LeftButton);
    // Finds Ana's message by its text and gives null while no bubble shows it. The pointer leads
    // into the bubble's own data, so it is fetched again at each use and not kept across a wait in
    // which bubbles may be replaced.
    const auto sent = [&]() -> const Message * {
        const QList<MessageBubble *> rows = chat()->bubbles();
        for (const MessageBubble *bubble : rows) {
            if (bubble->args().message && bubble->args().message->content == text)
                return &*bubble->args().message;
        }
        return nullptr;
    };
    ASSERT_TRUE(
        waitUntil([&] { return sent() && sent()->sendStatus != MessageSendStatus::Sending; }));
    // Failed means that the app gave up, and the test clicks the retry line as Ana would. If the
    // client has already sent the message again by itself, the status is Sent and there is nothing
    // to click.
    if (sent()->sendStatus == MessageSendStatus::Failed) {
        QWidget *retry = nullptr;
        for (MessageBubble *bubble : chat()->bubbles()) {
            if (bubble->args().message && bubble->args().message->content == text)
                retry = bubble->findChild<QWidget *>(u"messageRetryLine"_s);
        }
        ASSERT_NE(retry, nullptr);
        QTest::mouseClick(retry, Qt::LeftButton);
    }
    ASSERT_TRUE(waitUntil([&] { return sent() && sent()->sendStatus == MessageSendStatus::Sent; }));

    // One key would mean that the second try never reached the relay, three that the message was
    // sent once too often.
    ASSERT_EQ(relay->messageKeys().size(), 2);
    // Checked before the comparison, because two missing keys would also be equal.
    EXPECT_FALSE(relay->messageKeys().at(0).isEmpty());
    EXPECT_EQ(relay->messageKeys().at(0), relay->messageKeys().at(1));
    // Counted by text, as a second stored copy would have an id of its own.
    int stored = 0;
    for (const Json &message : storedMessages(conversation))
        stored += message.value("content", "") == text.toStdString() ? 1 : 0;
    EXPECT_EQ(stored, 1);
}

// A colleague's photo and voice note, and another company's in an external chat, reach Ana's
// chat: the service hands them only to a signed-in participant, and both load and play.
TEST_F(ChatScreenStandInTest, APhotoAndAVoiceNoteFromTheOtherSideLoadAndPlay)
{
    if (QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    bindPictureCredentials(container);
    const QDir copies(
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/voice-notes"_s);
    // Copies fetched by earlier runs would stand for this one's.
    QDir(copies).removeRecursively();
    const QString photo = kept.filePath(u"front.jpg"_s);
    QImage front(1200, 800, QImage::Format_RGB32);
    front.fill(QColor(0x8a, 0x6d, 0x4b));
    ASSERT_TRUE(front.save(photo, "JPG"));
    const QString tone = kept.filePath(u"tone.m4a"_s);
    // Eight seconds agree with the duration "8" sent along with the file.
    const testsupport::ProgramRun made = makeTone(tone, 8);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    ASSERT_FALSE(cidOpensElmCabinets().isEmpty());
    const QString cid = cidSignsIn();
    const Json external = sendAs(cid, u"/conversations"_s,
        Json { { "type", "external" },
            { "company_id", container.read(authProvider).user->company->id.toLongLong() },
            { "user_id", ana.toLongLong() }, { "message", "Drawings for the walnut fronts" } });
    // Checked before the id is read in the list below, since reading a missing key through a const
    // Json has no defined result.
    ASSERT_TRUE(external["data"].contains("conversation")) << external.dump();

    struct Case {
        const char *who;
        QString token;
        QString conversation;
    };
    // The whole list is built before the first round, so both conversations exist by then. The
    // rounds differ only in the sender's token and the conversation.
    for (const Case &from :
        { Case { "a colleague", bruno, brunoStartsTheChat("Photos of the Moreno kitchen") },
            Case { "another company", cid,
                QString::fromStdString(external["data"]["conversation"]["id"].dump())
                    .remove(u'"') } }) {
        SCOPED_TRACE(from.who);
        ASSERT_NO_FATAL_FAILURE(sendMedia(from.token, from.conversation, photo, "image"));
        ASSERT_NO_FATAL_FAILURE(sendMedia(from.token, from.conversation, tone, "audio", "8"));
        open(locationOf(routeids::chat, { { u"conversationId"_s, from.conversation } }),
            QLocale(QLocale::English), QSize(1280, 720));
        // Three bubbles: the opening message, the photo and the note.
        ASSERT_TRUE(waitUntil([&] { return chat() && chat()->bubbles().size() == 3; }));

        QWidget *box = chat()->findChild<QWidget *>(u"bubblePicture"_s);
        ASSERT_NE(box, nullptr);
        auto *picture = box->findChild<ui::NetworkPicture *>();
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(waitUntil([picture] {
            return picture->state() == ui::NetworkPicture::State::Loaded;
        })) << int(picture->state());

        auto *note = chat()->findChild<AudioMessageContent *>();
        ASSERT_NE(note, nullptr);
        QTest::mouseClick(note->playButton(), Qt::LeftButton);
        // A failure ends the wait as well, so it is reported by the next line at once instead of
        // after a timeout.
        ASSERT_TRUE(waitUntil([note] { return note->position() > 0 || note->hasFailed(); }));
        EXPECT_FALSE(note->hasFailed());
        // The player was handed the note's own bytes, fetched into the user's own cache.
        QFile sent(tone);
        ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
        const QByteArray toneBytes = sent.readAll();
        ASSERT_TRUE(copies.exists());
        // A single bit for the group or for others is enough to fail: a folder with mode 0700
        // passes, one with 0755 does not.
        EXPECT_FALSE(QFile::permissions(copies.path())
            & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                | QFile::WriteOther | QFile::ExeOther));
        // The names given to the copies are not known here, so the files are compared by content,
        // and one equal to the tone is enough. This local `kept` hides the fixture's folder of the
        // same name inside the loop.
        const QStringList kept = copies.entryList(QDir::Files);
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const QString &name) {
            QFile copy(copies.filePath(name));
            return copy.open(QIODevice::ReadOnly) && copy.readAll() == toneBytes;
        })) << kept.join(u' ').toStdString();
        // Paused again before the chat goes on to the next sender.
        if (note->isPlaying())
            QTest::mouseClick(note->playButton(), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([note] { return !note->isPlaying(); }));
    }
}

// A voice note the service no longer keeps shows its failure on the button instead of nothing.
TEST_F(ChatScreenStandInTest, AVoiceNoteThatCannotBeFetchedShowsItFailed)
{
    bindPictureCredentials(container);
    // The record is built by hand and nothing is sent. Its address has the form of a stored
    // file's, but names a file that this test never uploads.
    Message gone;
    gone.id = u"77"_s;
    gone.type = MessageType::Audio;
    gone.mediaDuration = 4;
    gone.mediaUrl = backend->baseUrl().chopped(QStringLiteral("/api/v1").size())
        + u"/storage/files/messages-removed-note.m4a"_s;
    // The widget stands alone without a chat page, so the failure seen is that of the note itself.
    AudioMessageContent note(gone, false);
    note.show();
    QTest::mouseClick(note.playButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return note.hasFailed(); }));
    EXPECT_FALSE(note.isPlaying());
    EXPECT_EQ(note.playButton()->iconName(), u"error_outline"_s);
}

// The Message button of another company's profile starts the conversation and opens its chat,
// titled by the person who stands for that company.
TEST_F(ChatScreenStandInTest, ACompanysMessageButtonOpensTheChatWithIt)
{
    const QString elmId = cidOpensElmCabinets();
    open(locationOf(routeids::companyProfile, { { u"id"_s, elmId } }), QLocale(QLocale::English),
        QSize(1280, 720));
    QAbstractButton *message = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        message = window->findChild<QAbstractButton *>(u"companyProfileMessage"_s);
        return message && message->isVisible();
    }));
    // Registered before the click, so it is ready when the dialog appears. It types the text key
    // by key and sends it, after which the test waits for the chat to open.
    testsupport::whenShown<QDialog>([](QDialog *dialog) {
        auto *field = dialog->findChild<QPlainTextEdit *>(u"startConversationMessage"_s);
        ASSERT_NE(field, nullptr);
        QTest::keyClicks(field, u"Can you quote 12 walnut fronts?"_s);
        QTest::mouseClick(
            dialog->findChild<QAbstractButton *>(u"startConversationSend"_s), Qt::LeftButton);
    });
    QTest::mouseClick(message, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return chat() && chat()->isVisible(); }))
        << location().toStdString();
    // The new conversation's id is not known to the test, so only the part of the route before its
    // parameter is compared: a path like "/x/:id" gives "/x/".
    EXPECT_TRUE(location().startsWith(routeids::chat.path.toString().section(u':', 0, 0)))
        << location().toStdString();
    EXPECT_EQ(chat()->findChild<QLabel *>(u"chatScreenName"_s)->toolTip(), u"Cid Elm"_s);
    EXPECT_TRUE(waitUntil([&] { return chat()->bubbles().size() == 1; }));
}

// The chat in each language, light and dark, wide and narrow, with Bruno typing and an answer
// quoting his message; every text on it can be read.
TEST_F(ChatScreenStandInTest, IsPicturedInEachLanguageAtEachWidth)
{
    const QString conversation = brunoStartsTheChat("The 36 in. base cabinets arrived");
    brunoWrites(conversation, "2 of them have a cracked side panel, can you order 2 more?");
    const Json messages = storedMessages(conversation);
    const auto api = container.read(apiClientProvider);
    // Goes through the app's client, so the answer is Ana's. It quotes messages.back(), which is
    // Bruno's second message because the list runs from oldest to newest.
    awaitTask(api->post(u"/conversations/"_s + conversation + u"/messages"_s,
        Json { { "content", "Ordered 2 panels at $148.50 each, due Friday" },
            { "replied_to_id", messages.back()["id"] } }));
    // The first entry spells out std::pair, which gives the list its type; the others can then be
    // plain braces. Three languages at two widths make six rounds, each with a picture of the chat
    // and one of its info sheet.
    for (const auto &[language, locale] : { std::pair { "en", QLocale(QLocale::English) },
             { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
             { "es", QLocale(QLocale::Spanish) } }) {
        for (const int width : { 1280, 800 }) {
            open(locationOf(routeids::chat, { { u"conversationId"_s, conversation } }), locale,
                QSize(width, 720));
            ASSERT_TRUE(waitUntil([&] { return chat() && chat()->bubbles().size() == 3; }));
            // Sent again in each round, after the page is open, because every round starts with a
            // new screen. The clock then moves the 5 seconds of the typing check, and the wait
            // below gives the timers their turn.
            sendAs(bruno, u"/conversations/"_s + conversation + u"/typing"_s, Json::object());
            clock->moveAhead(5000);
            auto *typing = chat()->findChild<QLabel *>(u"chatScreenTyping"_s);
            ASSERT_TRUE(waitUntil([&] { return typing->isVisible(); }));
            render(u"chat-%1-%2"_s.arg(QString::fromLatin1(language)).arg(width));
            QTest::mouseClick(
                chat()->findChild<QAbstractButton *>(u"chatScreenInfo"_s), Qt::LeftButton);
            QWidget *sheet = nullptr;
            ASSERT_TRUE(waitUntil([&] {
                sheet = window->findChild<QWidget *>(u"conversationInfoSheet"_s);
                return sheet && sheet->isVisible();
            }));
            // The sheet's own window is passed, so the picture is taken of the window that holds
            // the sheet.
            render(u"chat-%1-%2-info"_s.arg(QString::fromLatin1(language)).arg(width),
                sheet->window());
            QTest::mouseClick(
                sheet->findChild<QAbstractButton *>(u"conversationInfoClose"_s), Qt::LeftButton);
            // The round ends only when the sheet is gone, so the next one cannot find this sheet
            // and take it for its own.
            ASSERT_TRUE(waitUntil(
                [&] { return !window->findChild<QWidget *>(u"conversationInfoSheet"_s); }));
        }
    }
}

} // namespace

/*
 * Runs a real backend process and checks over HTTP how a company's mail look is stored, refused,
 * reset, drawn and guarded. The fixture signs up three users and builds the settings path; the
 * tests then send JSON or form requests with one user's token and compare the status, the settings
 * read back and the HTML drawn. Refused looks come from a table and share one parameterised test.
 * The mail server test also needs a local socket peer on a thread of its own, and the logo test
 * follows a picture from its upload through a sent mail to a fetch without a token.
 */
#include "backend_process.h"

#include "support/mail_file.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// A service of this machine that is no mail server: it greets whoever connects with a banner of
// its own, as an inner service would, and hangs up.
class PeerOfNoMail {
public:
    // The socket is bound and listening before the thread starts, so a client that connects right
    // after construction is queued by the kernel even if accept has not been reached yet.
    PeerOfNoMail()
    {
        _listening = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which asks the kernel for a free one, so
        // parallel runs do not fight over a fixed number.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_listening, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(_listening, 4);
        // The port chosen by bind is known only by asking the socket, and it comes back in network
        // byte order, hence the ntohs below.
        socklen_t length = sizeof address;
        ::getsockname(_listening, reinterpret_cast<sockaddr *>(&address), &length);
        _port = ntohs(address.sin_port);
        _serving = std::thread([this] {
            while (!_stopping) {
                const int peer = ::accept(_listening, nullptr, nullptr);
                // A negative result is how the destructor gets the thread out: accept blocks, so
                // the flag in the loop's condition alone would not be looked at until another peer
                // came.
                if (peer < 0)
                    return;
                // The write below sends one byte less than the array holds, so the closing NUL
                // stays off the wire. Its result is dropped on purpose, since a peer that has
                // already left does not matter here.
                static const char kBanner[] = "Inner-Service 7.2 ready, key 0xBEEF\r\n";
                (void)!::write(peer, kBanner, sizeof kBanner - 1);
                ::close(peer);
            }
        });
    }
    // The order matters: the flag is set first, then shutdown wakes a blocked accept, and join
    // comes last. Joining before the wake-up would wait forever, and leaving the join out would
    // end the program, because a std::thread may not be destroyed while joinable.
    ~PeerOfNoMail()
    {
        _stopping = true;
        ::shutdown(_listening, SHUT_RDWR);
        ::close(_listening);
        _serving.join();
    }
    // The serving thread holds this object's address and the object owns the descriptor, so a copy
    // would leave two owners of one socket.
    PeerOfNoMail(const PeerOfNoMail &) = delete;
    PeerOfNoMail &operator=(const PeerOfNoMail &) = delete;

    [[nodiscard]] quint16 port() const { return _port; }

private:
    int _listening = -1;
    quint16 _port = 0;
    // Written by the test's thread and read by the serving one, hence atomic.
    std::atomic<bool> _stopping = false;
    std::thread _serving;
};

// Ann owns "Oak Cabinetry" with Bob as a plain member; Cat owns "Elm".
class EmailLook : public testing::Test {
protected:
    // Ann's company has to exist before Bob can join it and before its id can go into the path.
    // googletest builds a new fixture for each test, so looks and logos stored by one test are not
    // seen by the next.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak Cabinetry"_s);
        bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        base = u"/companies/"_s + backend.companyId(ann) + u"/settings/email-template"_s;
    }

    // Taking the value as a string throws when it is not one, so a reply without a page cannot
    // slip through the checks that some text is absent.
    std::string html(const Reply &reply) { return reply.data()["html"].get<std::string>(); }

    // A test of a mail server that no server answered takes a second.
    BackendProcess backend { QString(), { u"--mail-check-seconds"_s, u"1"_s } };
    // The first three are the tokens sent with requests, not user ids; base is the settings path
    // of Ann's company, to which the tests append the action.
    QString ann, bob, cat, base;
};

// One look that must be refused: name becomes the test's suffix, body is sent to both the save and
// the preview, and field is the text the refusal has to mention.
struct RefusedLook {
    const char *name;
    Json body;
    const char *field;
};

class EmailLookRefusals : public EmailLook, public testing::WithParamInterface<RefusedLook> { };

// The save is tried first and the preview second, and the stored state is read last, so one look
// at has_custom_settings covers both requests.
TEST_P(EmailLookRefusals, AreNotStoredNorRendered)
{
    const RefusedLook &look = GetParam();
    const Reply saved = backend.json("PUT", base, look.body, ann);
    EXPECT_EQ(saved.status, 422) << saved.bytes.toStdString();
    // A plain search in the raw reply, so a nested field is given by its dotted name, as in
    // footer_social_links.facebook, and an unknown network by its bare key.
    EXPECT_TRUE(saved.bytes.contains(look.field)) << saved.bytes.toStdString();
    // The preview takes the look wrapped in "settings", while the PUT above takes it bare; both
    // have to apply the same rules.
    EXPECT_EQ(
        backend.json("POST", base + u"/preview"_s, Json { { "settings", look.body } }, ann).status,
        422);
    EXPECT_EQ(backend.get(base, ann).data()["has_custom_settings"], false);
}

// Each entry breaks one rule, so a 422 can be traced to it. ReplyToEmail also sends the mode
// "custom", which is a valid one, so that the refusal falls on the address. The sizes 19 and 121
// are refused, whereas 80 is saved in the next test. The lambda turns the name into the test's
// suffix, so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Looks, EmailLookRefusals,
    testing::Values(RefusedLook { "ShortColour", Json { { "header_background_color", "#FFF" } },
                        "header_background_color" },
        // The logo is only a picture the company stored: never a tracker on another host, a
        // file or a path of this machine, or a script.
        RefusedLook { "LogoOnAnotherHost",
            Json { { "header_logo_url", "https://tracker.example/pixel.gif?c=oak" } },
            "header_logo_url" },
        RefusedLook { "LogoAFileOfThisMachine",
            Json { { "header_logo_url", "file:///etc/passwd" } }, "header_logo_url" },
        RefusedLook { "LogoAPath", Json { { "header_logo_url", "/uploads/../backend.key" } },
            "header_logo_url" },
        RefusedLook { "LogoAScript", Json { { "header_logo_url", "javascript:alert(1)" } },
            "header_logo_url" },
        RefusedLook {
            "ColourWithoutHash", Json { { "button_text_color", "22384F" } }, "button_text_color" },
        RefusedLook { "StyleInAColour",
            Json { { "button_background_color", "red;background:url(x)" } },
            "button_background_color" },
        RefusedLook { "LogoTooSmall", Json { { "header_logo_size", 19 } }, "header_logo_size" },
        RefusedLook { "LogoTooLarge", Json { { "header_logo_size", 121 } }, "header_logo_size" },
        RefusedLook { "FtpLink",
            Json { { "footer_social_links", { { "facebook", "ftp://oak.example/page" } } } },
            "footer_social_links.facebook" },
        RefusedLook { "SchemeOnlyLink",
            Json { { "footer_social_links", { { "twitter", "https://" } } } },
            "footer_social_links.twitter" },
        RefusedLook { "UnknownNetwork",
            Json { { "footer_social_links", { { "myspace", "https://myspace.com/oak" } } } },
            "myspace" },
        RefusedLook { "WebsiteWithoutScheme", Json { { "footer_website", "www.oak.example" } },
            "footer_website" },
        RefusedLook { "FooterEmail", Json { { "footer_email", "sales@" } }, "footer_email" },
        RefusedLook { "ReplyToEmail",
            Json { { "reply_to_mode", "custom" }, { "reply_to_email", "ann at oak" } },
            "reply_to_email" },
        RefusedLook { "ReplyToMode", Json { { "reply_to_mode", "boss" } }, "reply_to_mode" }),
    [](const testing::TestParamInfo<RefusedLook> &info) { return std::string(info.param.name); });

// The three ways to write differ: PUT drops whatever it does not name, PATCH changes a single
// value here, and reset removes the whole look.
TEST_F(EmailLook, APutReplacesTheLookAndAResetGoesBackToTheDefaults)
{
    const Json look { { "header_background_color", "#A63A2B" }, { "header_logo_size", 80 },
        { "footer_email", "sales@oak.example" }, { "footer_website", "https://oak.example" },
        { "footer_social_links",
            { { "facebook", "https://facebook.com/oak" }, { "instagram", nullptr },
                { "linkedin", nullptr }, { "twitter", nullptr } } },
        { "reply_to_mode", "custom" }, { "reply_to_email", "quotes@oak.example" } };
    const Reply saved = backend.json("PUT", base, look, ann);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    EXPECT_EQ(saved.data()["settings"]["header_background_color"], "#A63A2B");
    // The button's colour was not sent, so the reply fills in its default; clients get a complete
    // look, not just what was stored.
    EXPECT_EQ(saved.data()["settings"]["button_background_color"], "#586F7D");
    const Json read = backend.get(base, ann).data();
    EXPECT_EQ(read["has_custom_settings"], true);
    EXPECT_EQ(read["settings"]["reply_to_email"], "quotes@oak.example");
    // The defaults are reported beside the settings and do not follow them: the header is #A63A2B
    // in one and still #586F7D in the other.
    EXPECT_EQ(read["defaults"]["header_background_color"], "#586F7D");

    // The client leaves a value equal to its default out, so a colour picked back to the
    // default must not keep the earlier one.
    ASSERT_EQ(backend.json("PUT", base, Json { { "reply_to_mode", "company" } }, ann).status, 200);
    EXPECT_EQ(backend.get(base, ann).data()["settings"]["header_background_color"], "#586F7D");

    // Gives the reset something to undo. Without a colour that differs from the default, the
    // #FFFFFF expected below would prove nothing.
    ASSERT_EQ(
        backend.json("PATCH", base, Json { { "header_text_color", "#22384F" } }, ann).status, 200);
    const Reply reset = backend.send("POST", base + u"/reset"_s, {}, ann);
    ASSERT_EQ(reset.status, 200) << reset.bytes.toStdString();
    EXPECT_EQ(reset.data()["settings"]["header_text_color"], "#FFFFFF");
    EXPECT_EQ(backend.get(base, ann).data()["has_custom_settings"], false);
}

// Goes from an unsaved look, to the stored frame, to the same look once saved. The texts carry
// markup and ampersands so that escaping shows in the output.
TEST_F(EmailLook, ThePreviewAndTheFrameDrawTheLookEscaped)
{
    const Json look { { "header_background_color", "#A63A2B" },
        { "button_background_color", "#22384F" },
        { "footer_text", "Prices <b>exclude</b> install & tax" },
        { "footer_company_name", "Oak & Sons" },
        { "footer_social_links", { { "linkedin", "https://linkedin.com/company/oak" } } } };
    const std::string preview
        = html(backend.json("POST", base + u"/preview"_s, Json { { "settings", look } }, ann));
    EXPECT_NE(preview.find("#A63A2B"), std::string::npos);
    EXPECT_NE(preview.find("#22384F"), std::string::npos);
    // Both characters of the tag and the lone ampersand must come out as entities, so the reader
    // sees the typed text and the mail gains no markup from it.
    EXPECT_NE(
        preview.find("Prices &lt;b&gt;exclude&lt;/b&gt; install &amp; tax"), std::string::npos);
    EXPECT_NE(preview.find("Oak &amp; Sons"), std::string::npos);
    EXPECT_NE(preview.find("https://linkedin.com/company/oak"), std::string::npos);
    EXPECT_EQ(preview.find("<b>exclude"), std::string::npos);
    // The preview of an unsaved look stores nothing: the stored frame still has the defaults.
    const std::string stored = html(backend.get(base + u"/wrapper"_s, ann));
    EXPECT_EQ(stored.find("#A63A2B"), std::string::npos);
    // The name comes from the company itself. The preview drew "Oak & Sons" from the look it was
    // sent, which did not reach the stored frame.
    EXPECT_NE(stored.find("Oak Cabinetry"), std::string::npos);

    ASSERT_EQ(backend.json("PUT", base, look, ann).status, 200);
    const std::string frame = html(backend.get(base + u"/wrapper"_s, ann));
    EXPECT_NE(frame.find("#A63A2B"), std::string::npos);
    // The frame is the look without a message: the marker holds the place where the body goes, so
    // it must survive the drawing unchanged.
    EXPECT_NE(frame.find("__EMAIL_BODY_PLACEHOLDER__"), std::string::npos);
    // With no settings in the request the preview falls back to the stored look, which by now has
    // the saved header colour.
    EXPECT_NE(html(backend.send("POST", base + u"/preview"_s, {}, ann)).find("#A63A2B"),
        std::string::npos);
}

// The sample message of the preview quotes its amount in the company's currency, as the
// company's country writes money in the company's language: a Portuguese shop working in pt-BR
// read "R$ 18.430,50", a Brazilian amount in Brazil's format.
TEST_F(EmailLook, ThePreviewsAmountIsInTheCompanysCurrencyAsItsCountryWritesIt)
{
    const struct {
        Json company;
        const char *amount;
    } cases[] = {
        { Json { { "locale", "pt-BR" }, { "country", "PT" }, { "currency", "EUR" } },
            "18\u00a0430,50\u00a0€" },
        { Json { { "locale", "es-ES" }, { "country", "MX" }, { "currency", "MXN" } },
            "$18,430.50" },
        { Json { { "locale", "pt-BR" }, { "country", "BR" }, { "currency", "BRL" } },
            "R$\u00a018.430,50" },
    };
    // The cases share Ann's company. Each one sets all three values, so nothing of the case before
    // it remains and their order is free.
    for (const auto &c : cases) {
        ASSERT_EQ(
            backend.json("PUT", u"/companies/"_s + backend.companyId(ann), c.company, ann).status,
            200);
        const std::string preview = html(backend.send("POST", base + u"/preview"_s, {}, ann));
        EXPECT_NE(preview.find(c.amount), std::string::npos) << c.amount << "\n" << preview;
    }
}

TEST_F(EmailLook, TheMailServerNeverShowsItsPasswordAndItsTestSaysWhyItFailed)
{
    EXPECT_EQ(backend.get(base, ann).data()["smtp"]["configured"], false);
    // With no server configured the test is refused with 422, the same status as a failed one; the
    // error code checked further down tells what went wrong there.
    EXPECT_EQ(backend.send("POST", base + u"/smtp/test"_s, {}, ann).status, 422);
    const Json server { { "host", "smtp.oak.example" }, { "port", 465 }, { "encryption", "ssl" },
        { "username", "mailer" }, { "password", "Oak-Mail-771" },
        { "from_email", "office@oak.example" }, { "from_name", "Oak Cabinetry" } };
    const Reply saved = backend.json("PUT", base + u"/smtp"_s, server, ann);
    ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
    EXPECT_EQ(saved.data()["smtp"]["configured"], true);
    const Reply read = backend.get(base, ann);
    EXPECT_EQ(read.data()["smtp"]["host"], "smtp.oak.example");
    EXPECT_EQ(read.data()["smtp"]["port"], 465);
    // The raw bytes are searched, not one field, so the password may not turn up anywhere in the
    // reply, whatever the key. The reply to the save is held to the same rule.
    EXPECT_FALSE(read.bytes.contains("Oak-Mail-771"));
    EXPECT_FALSE(saved.bytes.contains("Oak-Mail-771"));

    // Nothing listens there, or something that is no mail server: the test tells the same
    // words in the same time, and nothing the peer said.
    const PeerOfNoMail talker;
    // Port 1 stands for the silent case, the talker for the one that accepts and speaks. Both
    // values are quint16 because a braced list in a for loop needs a single type.
    for (const quint16 port : { quint16(1), talker.port() }) {
        Json elsewhere = server;
        elsewhere["host"] = "127.0.0.1";
        elsewhere["port"] = port;
        ASSERT_EQ(backend.json("PUT", base + u"/smtp"_s, elsewhere, ann).status, 200);
        QElapsedTimer taken;
        taken.start();
        const Reply tested = backend.send("POST", base + u"/smtp/test"_s, {}, ann);
        // A refused connection fails within milliseconds and a greeting ends the talk just as
        // early. Waiting out the full second given to the backend at its start (1 s = 1000 ms)
        // hides which of the two happened, so the lower bound is the point here.
        EXPECT_GE(taken.elapsed(), 1000) << "port " << port;
        EXPECT_EQ(tested.status, 422);
        EXPECT_EQ(tested.json["error_code"], "mail_server_refused");
        EXPECT_EQ(tested.json["message"],
            "The mail server did not answer: check the server's name, the port and the "
            "encryption.")
            << tested.bytes.toStdString();
        // The banner's first words must not be passed on, or the test button could be used to read
        // what inner ports say.
        EXPECT_FALSE(tested.bytes.contains("Inner-Service")) << tested.bytes.toStdString();
    }
    // A saved look keeps the server.
    ASSERT_EQ(backend.json("PUT", base, Json { { "reply_to_mode", "sender" } }, ann).status, 200);
    EXPECT_EQ(backend.get(base, ann).data()["smtp"]["configured"], true);
    // Removing the server is a request of its own, since saving a look leaves it in place.
    ASSERT_EQ(backend.send("DELETE", base + u"/smtp"_s, {}, ann).status, 200);
    EXPECT_EQ(backend.get(base, ann).data()["smtp"]["configured"], false);
}

// Another company's stored picture is no logo of this one, for the mails nor for the company.
TEST_F(EmailLook, ALogoIsNeverAnotherCompanysPicture)
{
    // The length is given because the data holds NUL bytes: 8 of signature, 4 of chunk length and
    // 4 letters make 16. Built from the bare pointer, the array would end at the first NUL, after
    // 8 bytes.
    const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const Reply theirs = backend.form(u"/storage/upload"_s, { { u"folder"_s, u"company_logos"_s } },
        { backendtest::FilePart { u"file"_s, u"elm.png"_s, "image/png", png } }, cat);
    ASSERT_EQ(theirs.status, 201) << theirs.bytes.toStdString();
    // A real address handed out by the backend, so the refusals below are about whose picture it
    // is and not about its form.
    const std::string url = theirs.data()["url"];
    const Reply mails = backend.json("PUT", base, Json { { "header_logo_url", url } }, ann);
    EXPECT_EQ(mails.status, 422) << mails.bytes.toStdString();
    EXPECT_TRUE(mails.json["errors"].contains("header_logo_url"));
    const Reply company = backend.json(
        "PUT", u"/companies/"_s + backend.companyId(ann), Json { { "logo", url } }, ann);
    EXPECT_EQ(company.status, 422) << company.bytes.toStdString();
    EXPECT_TRUE(company.json["errors"].contains("logo"));
    // The company's own logo field follows the same rule as the mail look: an address on another
    // host is refused too.
    const Reply outside = backend.json("PUT", u"/companies/"_s + backend.companyId(ann),
        Json { { "logo", "https://tracker.example/pixel.gif" } }, ann);
    EXPECT_EQ(outside.status, 422) << outside.bytes.toStdString();
    // The company's own picture is taken.
    const Reply ours = backend.form(u"/storage/upload"_s, { { u"folder"_s, u"company_logos"_s } },
        { backendtest::FilePart { u"file"_s, u"oak.png"_s, "image/png", png } }, ann);
    ASSERT_EQ(ours.status, 201) << ours.bytes.toStdString();
    EXPECT_EQ(backend
                  .json("PUT", base,
                      Json { { "header_logo_url", ours.data()["url"].get<std::string>() } }, ann)
                  .status,
        200);
    // A mail shows it by the public link of the picture stored.
    EXPECT_NE(html(backend.send("POST", base + u"/preview"_s, {}, ann)).find("/email-logos/"),
        std::string::npos);
}

// Type and size are judged from the content: a false name does not help a text file, and a vague
// content type does not hurt a real picture.
TEST_F(EmailLook, ALogoIsAPictureByItsBytesOfAtMostTwoMegabytes)
{
    // The 8 bytes of the PNG signature and 64 of filler, 72 in all. It is not a picture that could
    // be decoded, but it is enough for the upload's check.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'p');
    const QString upload = base + u"/upload-logo"_s;
    struct Refused {
        const char *name;
        backendtest::FilePart part;
    };
    // Each upload is wrong in one way. TooLarge adds 2 MiB to the 72 bytes, so 2097152 becomes
    // 2097224 and passes the limit by the length of the small picture. OtherPart has good bytes
    // under a part name the upload does not take.
    const Refused refused[] {
        { "TextNamedAsPicture", { u"logo"_s, u"logo.png"_s, "image/png", "not a picture" } },
        { "TooLarge",
            { u"logo"_s, u"logo.png"_s, "image/png", png + QByteArray(2 * 1024 * 1024, 'p') } },
        { "OtherPart", { u"picture"_s, u"logo.png"_s, "image/png", png } },
    };
    for (const Refused &one : refused)
        EXPECT_EQ(backend.form(upload, {}, { one.part }, ann).status, 422) << one.name;
    // Same bytes and part name as an upload must have, so only Bob's role can be the cause of the
    // 403.
    EXPECT_EQ(
        backend.form(upload, {}, { { u"logo"_s, u"logo.png"_s, "image/png", png } }, bob).status,
        403);

    // The explicit 16 keeps the NUL bytes of the size field, which would otherwise cut the header
    // short.
    const QByteArray webp = QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) + QByteArray(32, 'w');
    // The declared type says nothing about pictures, yet the upload is accepted: the bytes alone
    // decide.
    const Reply uploaded = backend.form(
        upload, {}, { { u"logo"_s, u"mark.webp"_s, "application/octet-stream", webp } }, ann);
    ASSERT_EQ(uploaded.status, 200) << uploaded.bytes.toStdString();
    const Json url = uploaded.data()["url"];
    EXPECT_EQ(backend.get(base, ann).data()["email_logo_url"], url);
    // The frame shows it by a link of its own, which a mail program can open.
    const std::string wrapper = html(backend.get(base + u"/wrapper"_s, ann));
    // The settings hand the editor the stored address, but the mail's frame must not contain it.
    EXPECT_EQ(wrapper.find(url.get<std::string>()), std::string::npos) << wrapper;
    EXPECT_NE(wrapper.find("/email-logos/"), std::string::npos) << wrapper;
    // A saved look and a reset keep the logo; only its removal drops it.
    ASSERT_EQ(backend.json("PUT", base, Json { { "reply_to_mode", "sender" } }, ann).status, 200);
    ASSERT_EQ(backend.send("POST", base + u"/reset"_s, {}, ann).status, 200);
    EXPECT_EQ(backend.get(base, ann).data()["email_logo_url"], url);
    ASSERT_EQ(backend.send("DELETE", base + u"/logo"_s, {}, ann).status, 200);
    EXPECT_TRUE(backend.get(base, ann).data()["email_logo_url"].is_null());
}

// A mail's header shows the logo by a link that needs no session (the client's mail program has
// none), unguessable and for reading only; a transparent logo comes back with its alpha.
TEST_F(EmailLook, TheMailsHeaderLogoIsFetchedWithoutASessionWithItsTransparency)
{
    // An ARGB format is needed from the start, as the test is about the alpha channel coming
    // through.
    QImage mark(40, 20, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before the opaque line is drawn: x from
    // 10 to 29 on row 10.
    mark.fill(Qt::transparent);
    for (int x = 10; x < 30; ++x)
        mark.setPixel(x, 10, qRgba(0x1F, 0x4E, 0x79, 0xFF));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(mark.save(&buffer, "PNG"));
    ASSERT_EQ(backend
                  .form(base + u"/upload-logo"_s, {},
                      { { u"logo"_s, u"mark.png"_s, "image/png", png } }, ann)
                  .status,
        200);
    const QString client = QString::fromStdString(
        backend
            .json("POST", u"/clients"_s,
                Json { { "name", "Lia Park" }, { "email", "lia@client.example" } }, ann)
            .data()["id"]
            .get<std::string>());
    const Reply sent = backend.json("POST", u"/email-logs/send"_s,
        Json { { "recipient_email", "lia@client.example" }, { "client_id", client.toStdString() },
            { "subject", "Measurements" }, { "body", "<p>We come on Thursday.</p>" } },
        ann);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    // The backend leaves its outgoing mail in an outbox under its data folder, so the test reads
    // the message the client would get without any mail server.
    const QList<testsupport::OutboxMail> mails
        = testsupport::mailsTo(backend.dataFolder() + u"/outbox"_s, u"lia@client.example"_s);
    ASSERT_EQ(mails.size(), 1);
    // Takes the address of the first image in the mail, the way a mail program would find it.
    const QRegularExpressionMatch logo
        = QRegularExpression(u"<img src=\"([^\"]+)\""_s).match(mails.front().html);
    ASSERT_TRUE(logo.hasMatch()) << mails.front().html.toStdString();
    const QString link = logo.captured(1);
    EXPECT_FALSE(link.contains(u"/storage/"_s)) << link.toStdString();

    // An empty token stands for a reader who is not signed in.
    const Reply fetched = backend.getUrl(link, QString());
    ASSERT_EQ(fetched.status, 200) << link.toStdString();
    EXPECT_TRUE(fetched.contentType.startsWith("image/png")) << fetched.contentType.toStdString();
    const QImage shown = QImage::fromData(fetched.bytes);
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown.hasAlphaChannel());
    // The corner lies outside the line and must be fully transparent, while (15, 10) lies on it
    // and must keep its exact colour. A logo flattened onto a background would fail the first
    // check.
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(15, 10), qRgba(0x1F, 0x4E, 0x79, 0xFF));
    // The same link in the next mail; another token, or another method, reaches nothing.
    EXPECT_NE(
        html(backend.get(base + u"/wrapper"_s, ann)).find(link.toStdString()), std::string::npos);
    // Changes only the last character, to 1 if it was 0 and to 0 otherwise, so the forged link has
    // the right length and form and is sure to differ from the real one.
    QString forged = link;
    forged[forged.size() - 1] = forged.endsWith(u'0') ? u'1' : u'0';
    EXPECT_EQ(backend.getUrl(forged, QString()).status, 404);
    EXPECT_EQ(
        backend.getUrl(link.left(link.lastIndexOf(u'/')) + u"/not-a-token"_s, QString()).status,
        404);
    // Cuts the host off the link, as send is given a path here where getUrl takes the whole
    // address.
    const QString path = link.mid(link.indexOf(u"/email-logos/"_s));
    EXPECT_GE(backend.send("DELETE", path, {}, QString()).status, 400);
    // Read once more after the DELETE, to show that the refusal also left the picture in place.
    EXPECT_EQ(backend.getUrl(link, QString()).status, 200);
}

// A member without the right to edit gets 403, but someone from another company gets 404, so the
// answer does not tell her that the company exists.
TEST_F(EmailLook, OnlyEditorsWriteAndOnlyMembersRead)
{
    EXPECT_EQ(backend.get(base, bob).status, 200);
    EXPECT_EQ(backend.get(base + u"/wrapper"_s, bob).status, 200);
    EXPECT_EQ(backend.get(base, cat).status, 404);
    EXPECT_EQ(backend.get(base + u"/wrapper"_s, cat).status, 404);
    // The writes go out with an empty body and, for the test of the mail server, with none
    // configured. The expected 403 and 404 therefore also fix the order: rights are checked before
    // the content, which would give a 422.
    const std::vector<std::pair<QByteArray, QString>> writes { { "PUT", base },
        { "POST", base + u"/preview"_s }, { "POST", base + u"/reset"_s },
        { "DELETE", base + u"/logo"_s }, { "POST", base + u"/smtp/test"_s },
        { "PUT", base + u"/smtp"_s }, { "DELETE", base + u"/smtp"_s } };
    for (const auto &[method, path] : writes) {
        EXPECT_EQ(backend.send(method, path, {}, bob).status, 403) << path.toStdString();
        EXPECT_EQ(backend.send(method, path, {}, cat).status, 404) << path.toStdString();
    }
}

} // namespace

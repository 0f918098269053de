/*
 * Follows a quote from the shop to its client: a shared PDF, a view link, the preview of a mail
 * and the mail itself. SetUp() leaves a draft without lines; the tests share, preview or send it
 * with the owner's token, open the links without one, and read the quote and the mail log again to
 * see what was kept. A link's address is taken from the answer of the request that made it, so
 * sharing comes before opening or mailing.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::FilePart;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Small, but with the "%PDF-" header and the "%%EOF" end of a PDF. The same bytes are compared
// with what the link serves.
const QByteArray kSmallPdf = "%PDF-1.4\n1 0 obj<<>>endobj\ntrailer<<>>\n%%EOF\n";

QString textId(const Json &record)
{
    return QString::fromStdString(record["id"].get<std::string>());
}

// Ann owns "Oak": a client with an address, his project and a draft quote on it.
class QuoteDelivery : public testing::Test {
protected:
    // Client, project and quote are made in this order because each body needs the ids before it.
    // The client's name holds <b> tags, which the preview test relies on.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        const QString client = textId(
            backend
                .json("POST", u"/clients"_s,
                    Json { { "name", "Tom <b>Hill</b>" }, { "email", "tom@example.com" } }, ann)
                .data());
        const QString project = textId(
            backend
                .json("POST", u"/projects"_s,
                    Json { { "title", "Kitchen" }, { "client_id", client.toStdString() } }, ann)
                .data());
        quote = textId(backend
                           .json("POST", u"/quotes"_s,
                               Json { { "project_id", project.toStdString() },
                                   { "client_id", client.toStdString() }, { "status", "draft" } },
                               ann)
                           .data());
    }

    // Posts the bytes as a file in a multipart form. The field's name can be changed so that a
    // test can send a good PDF in the wrong place. Each call makes a new link, even for the same
    // bytes.
    Reply sharePdf(const QByteArray &bytes, const QString &field = u"pdf"_s)
    {
        return backend.form(u"/quotes/"_s + quote + u"/share-pdf"_s,
            { { u"pricing_mode"_s, u"detailed"_s } },
            { FilePart { field, u"quote.pdf"_s, "application/pdf", bytes } }, ann);
    }

    // Reads the quote anew, so a call after a request shows what that request stored.
    Json storedQuote() { return backend.get(u"/quotes/"_s + quote, ann).data(); }

    BackendProcess backend;
    // ann is the owner's session token and quote the draft's id.
    QString ann, quote;
};

TEST_F(QuoteDelivery, ASharedPdfIsServedWithoutASessionAndEachOpeningCounts)
{
    const Reply shared = sharePdf(kSmallPdf);
    ASSERT_EQ(shared.status, 201) << shared.bytes.toStdString();
    const QString url = QString::fromStdString(shared.data()["url"].get<std::string>());
    EXPECT_TRUE(url.contains(u"/quote-links/pdf/"_s));
    // Answered once, by the share: the quote as read holds no link.
    EXPECT_FALSE(storedQuote()["pdf_share"].contains("url"));
    // section() takes what follows the last slash, the token. It is searched for in the raw
    // answer, so it may not appear under any other member either.
    EXPECT_FALSE(
        backend.get(u"/quotes/"_s + quote, ann).bytes.contains(url.section(u'/', -1).toUtf8()));

    const Reply opened = backend.getUrl(url, {});
    ASSERT_EQ(opened.status, 200);
    EXPECT_EQ(opened.bytes, kSmallPdf);
    // Opened a second time just for the count, which must be 2 and not 1: openings are counted,
    // not visitors.
    backend.getUrl(url, {});
    const Json counted = storedQuote();
    EXPECT_EQ(counted["view_count"], 2);
    EXPECT_EQ(counted["views"][0]["source"], "api");
    EXPECT_FALSE(counted["viewed_at"].is_null());

    // Swaps the token's last two characters and keeps its length, so it has to be refused for its
    // value and not for its size.
    QString forged = url;
    forged.chop(2);
    EXPECT_EQ(backend.getUrl(forged + u"xx"_s, {}).status, 404);
}

TEST_F(QuoteDelivery, OnlyAPdfInThePdfFieldIsKept)
{
    // The part is declared as application/pdf, so the refusal has to come from the bytes
    // themselves. Next come good bytes in the field "file", then a JSON body instead of a form.
    EXPECT_EQ(sharePdf("<html>not a pdf</html>").status, 422);
    EXPECT_EQ(sharePdf(kSmallPdf, u"file"_s).status, 422);
    const Reply plain = backend.json(
        "POST", u"/quotes/"_s + quote + u"/share-pdf"_s, Json { { "pdf", "x" } }, ann);
    EXPECT_EQ(plain.status, 422);
    // None of the three refusals may leave a share behind on the quote.
    EXPECT_FALSE(storedQuote().contains("pdf_share"));
}

TEST_F(QuoteDelivery, TheApprovalLinkOpensOnlyItsQuote)
{
    const Reply link
        = backend.json("POST", u"/quotes/"_s + quote + u"/share-link"_s, Json::object(), ann);
    ASSERT_EQ(link.status, 201) << link.bytes.toStdString();
    const QString url = QString::fromStdString(link.data()["url"].get<std::string>());
    const Reply opened = backend.getUrl(url, {});
    ASSERT_EQ(opened.status, 200) << opened.bytes.toStdString();
    // The link works on a draft too: it is made and opened here without the quote having been
    // sent.
    EXPECT_EQ(opened.data()["status"], "draft");
    EXPECT_EQ(storedQuote()["views"][0]["source"], "api");

    // Cat owns another company. She gets 404 and not 403, which would confirm that the quote
    // exists.
    const QString cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    EXPECT_EQ(
        backend.json("POST", u"/quotes/"_s + quote + u"/share-link"_s, Json::object(), cat).status,
        404);
}

// A revoked view link is unknown on its public path, whatever it led to; a new one opens.
TEST_F(QuoteDelivery, TheApprovalLinkCanBeRevokedAndMadeAnew)
{
    // One address serves both: POST makes the link, DELETE revokes it.
    const QString path = u"/quotes/"_s + quote + u"/share-link"_s;
    const auto urlOf = [](const Reply &link) {
        return QString::fromStdString(link.data()["url"].get<std::string>());
    };
    const QString revoked = urlOf(backend.json("POST", path, Json::object(), ann));
    // Shows that the link opens now, so the 404 further down can be put down to the revoking.
    ASSERT_EQ(backend.getUrl(revoked, {}).status, 200);

    const QString cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    EXPECT_EQ(backend.send("DELETE", path, {}, cat).status, 404);
    EXPECT_EQ(backend.getUrl(revoked, {}).status, 200) << "another company revokes nothing";

    const Reply revoking = backend.send("DELETE", path, {}, ann);
    ASSERT_EQ(revoking.status, 200) << revoking.bytes.toStdString();
    EXPECT_EQ(backend.getUrl(revoked, {}).status, 404);
    // The PDF under the link has to close together with the link.
    EXPECT_EQ(backend.getUrl(revoked + u"/pdf"_s, {}).status, 404);
    // Revoking twice is no error, so a repeated request can do no harm.
    EXPECT_EQ(backend.send("DELETE", path, {}, ann).status, 200) << "revoked already";

    // A new link must not bring the old one back: the fresh address opens while the revoked one
    // stays at 404.
    const QString fresh = urlOf(backend.json("POST", path, Json::object(), ann));
    EXPECT_EQ(backend.getUrl(fresh, {}).status, 200);
    EXPECT_EQ(backend.getUrl(revoked, {}).status, 404);
}

// The client holding the link sees the lines' prices, never the shop's costs or notes.
TEST_F(QuoteDelivery, TheApprovalLinkShowsNoCostOrInternalField)
{
    // The value of "line_items" is a list holding one object, not a name and a value, so Json
    // makes an array of one line from the braces. The margin fits the prices: (450 - 210) / 450 is
    // about 0.53.
    ASSERT_EQ(backend
                  .json("PUT", u"/quotes/"_s + quote,
                      Json { { "line_items",
                          { { { "name", "Base cabinet" }, { "quantity", 2 }, { "unit_price", 450 },
                              { "total", 900 }, { "unit_cost", 210 }, { "margin", 0.53 },
                              { "internal_notes", "Supplier rebate" } } } } },
                      ann)
                  .status,
        200);
    const Reply link
        = backend.json("POST", u"/quotes/"_s + quote + u"/share-link"_s, Json::object(), ann);
    const Reply opened
        = backend.getUrl(QString::fromStdString(link.data()["url"].get<std::string>()), {});
    ASSERT_EQ(opened.status, 200) << opened.bytes.toStdString();
    const Json lines = opened.data()["line_items"];
    // Stops here if the count is wrong, since the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "Base cabinet");
    EXPECT_EQ(lines[0]["unit_price"], 450);
    // Looks through the whole raw answer, not just the line, for two member names and for the text
    // of the note.
    for (const char *hidden : { "unit_cost", "margin", "Supplier rebate" })
        EXPECT_FALSE(opened.bytes.contains(hidden)) << hidden;
}

TEST_F(QuoteDelivery, ThePreviewEscapesWhatItQuotes)
{
    const Reply preview = backend.json("POST", u"/quotes/"_s + quote + u"/email-preview"_s,
        Json { { "type", "send_to_client" }, { "send_pdf", true },
            { "custom_message", "See <script>x</script>" } },
        ann);
    ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
    const std::string html = preview.data()["html"].get<std::string>();
    // The script comes from the custom message. The <b> searched for next comes from the client's
    // name, and that check also means the mail's own markup may not use a bare <b>.
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;"), std::string::npos);
    EXPECT_EQ(preview.data()["contacts"][0]["email"], "tom@example.com");
}

// What the preview shows is the mail that goes out: the same subject, the same paragraphs and
// links (the log keeps the links' tokens masked, as the preview shows them). The application
// asks its preview before the document is shared, so without the document's address.
TEST_F(QuoteDelivery, ThePreviewIsTheMailThatIsSent)
{
    // Shared once, before the loop, so the address stays the quote's current one through all the
    // sendings.
    const std::string pdfUrl = sharePdf(kSmallPdf).data()["url"];
    const Json withPdf { { "send_pdf", true }, { "send_link", true } };
    Json withSharedPdf = withPdf;
    withSharedPdf["pdf_url"] = pdfUrl;
    // Each pair is the body previewed and the body sent. They are equal in the first two; in the
    // third the preview lacks the PDF's address and must still match the mail sent with it. The
    // same quote is sent three times, so sending one already sent has to work.
    for (const auto &[previewed, body] :
        { std::pair { Json { { "custom_message", "Here it is" }, { "send_link", true } },
              Json { { "custom_message", "Here it is" }, { "send_link", true } } },
            std::pair { withSharedPdf, withSharedPdf }, std::pair { withPdf, withSharedPdf } }) {
        SCOPED_TRACE(previewed.dump());
        // The type is for the preview alone, so it is added to a copy and the body for sending
        // stays as it is.
        Json asked = previewed;
        asked["type"] = "send_to_client";
        const Reply preview
            = backend.json("POST", u"/quotes/"_s + quote + u"/email-preview"_s, asked, ann);
        ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
        const Reply sent = backend.json("POST", u"/quotes/"_s + quote + u"/send"_s, body, ann);
        ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
        const Json logged = backend.get(u"/email-logs"_s, ann).data();
        // max_element() on an empty list returns end(), which may not be read, so an empty log has
        // to stop the test first.
        ASSERT_FALSE(logged.empty());
        // The highest id is the mail just sent, whatever order the log comes in. Ids are compared
        // as numbers: as text "9" would come after "10".
        const Json &mail
            = *std::max_element(logged.begin(), logged.end(), [](const Json &a, const Json &b) {
                  return std::stoll(a["id"].get<std::string>())
                      < std::stoll(b["id"].get<std::string>());
              });
        EXPECT_EQ(mail["subject"], preview.data()["subject"]);
        EXPECT_EQ(mail["body_html"], preview.data()["html"]);
        // The subject has to hold the quote's number. Two subjects that both lacked it would pass
        // the comparison above.
        EXPECT_NE(preview.data()["subject"].get<std::string>().find(
                      storedQuote()["number"].get<std::string>()),
            std::string::npos);
    }
}

TEST_F(QuoteDelivery, ThePreviewLabelsTheClientsContactInTheLanguageAskedFor)
{
    // Portuguese and Spanish share the label "Cliente". "es-MX,es;q=0.9" is a list with a region
    // and a weight, as browsers send it, and French, which has no label of its own here, falls
    // back to the English "Client".
    const std::vector<std::pair<QByteArray, const char *>> cases { { "pt-BR", "Cliente" },
        { "es", "Cliente" }, { "es-MX,es;q=0.9", "Cliente" }, { "en-US", "Client" },
        { "fr", "Client" } };
    for (const auto &[language, label] : cases) {
        const Reply preview = backend.json("POST", u"/quotes/"_s + quote + u"/email-preview"_s,
            Json { { "type", "send_to_client" } }, ann, { { "Accept-Language", language } });
        ASSERT_EQ(preview.status, 200) << preview.bytes.toStdString();
        EXPECT_EQ(preview.data()["contacts"][0]["contact_type_label"], label)
            << language.toStdString();
    }
}

TEST_F(QuoteDelivery, TheApprovalRequestPreviewIsAddressedToTheApproverChosen)
{
    // Max is an admin of Ann's own company, so he can be chosen as approver.
    const QString max = backend.memberOf(ann, u"max@example.com"_s, u"admin"_s);
    // Takes the body by value, so adding the type leaves the caller's Json alone.
    const auto preview = [this](Json body) {
        body["type"] = "approval_request";
        return backend.json("POST", u"/quotes/"_s + quote + u"/email-preview"_s, body, ann);
    };
    const Reply toMax = preview(Json { { "approver_id", backend.userId(max).toStdString() },
        { "comment", "Check <b>the</b> sink" } });
    ASSERT_EQ(toMax.status, 200) << toMax.bytes.toStdString();
    EXPECT_EQ(toMax.data()["recipient_email"], "max@example.com");
    EXPECT_NE(
        toMax.data()["subject"].get<std::string>().find("Approval requested"), std::string::npos);
    const std::string html = toMax.data()["html"].get<std::string>();
    EXPECT_NE(html.find("Check &lt;b&gt;the&lt;/b&gt; sink"), std::string::npos) << html;
    // The words "Your quote" have no place in a request to a colleague.
    EXPECT_EQ(html.find("Your quote"), std::string::npos) << html;

    // With neither an approver nor a comment, the answer names no recipient and the mail has no
    // blockquote.
    const Reply toAll = preview(Json::object());
    ASSERT_EQ(toAll.status, 200) << toAll.bytes.toStdString();
    EXPECT_FALSE(toAll.data().contains("recipient_email"));
    EXPECT_EQ(toAll.data()["html"].get<std::string>().find("blockquote"), std::string::npos);

    // Cat is a real user, but of another company, so naming her as approver has to be refused.
    const QString cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    EXPECT_EQ(preview(Json { { "approver_id", backend.userId(cat).toStdString() } }).status, 422);
}

TEST_F(QuoteDelivery, SendingADraftMakesItSentWithItsLinksLogged)
{
    // The share comes first because the sending has to name its address in "pdf_url".
    const Reply shared = sharePdf(kSmallPdf);
    ASSERT_EQ(shared.status, 201);
    const Reply sent = backend.json("POST", u"/quotes/"_s + quote + u"/send"_s,
        Json { { "send_pdf", true }, { "send_link", true }, { "custom_message", "Hello" },
            { "pdf_url", shared.data()["url"] } },
        ann);
    ASSERT_EQ(sent.status, 200) << sent.bytes.toStdString();
    EXPECT_EQ(sent.data()["status"], "sent");
    // Read again from the backend, so the checks cover what was stored and not just what the
    // sending answered.
    const Json stored = storedQuote();
    EXPECT_EQ(stored["status"], "sent");
    EXPECT_FALSE(stored["sent_at"].is_null());
    // The company chose no follow-up days: none is planned.
    EXPECT_TRUE(stored["follow_up_settings"]["next_at"].is_null());
    EXPECT_EQ(stored["follow_up_settings"]["sent"], 0);
    EXPECT_EQ(stored["follow_up_settings"]["max"], 0);
    const Json history = backend.get(u"/quotes/"_s + quote + u"/approval-history"_s, ann).data();
    EXPECT_EQ(history["history"][0]["action"], "sent");
    // One mail has been sent, so index 0 is that mail. The log masks the tokens, so the check
    // looks for the two paths alone.
    const std::string body
        = backend.get(u"/email-logs"_s, ann).data()[0]["body_html"].get<std::string>();
    EXPECT_NE(body.find("/quote-links/pdf/"), std::string::npos);
    EXPECT_NE(body.find("/quote-links/view/"), std::string::npos);
}

// The mail's PDF link is the one the share made for it: an earlier one, or one that opens
// nothing, stops the sending.
TEST_F(QuoteDelivery, OnlyTheQuotesCurrentPdfLinkIsMailed)
{
    // The same bytes shared twice give two addresses, and the second takes the place of the first.
    const std::string earlier = sharePdf(kSmallPdf).data()["url"];
    const std::string current = sharePdf(kSmallPdf).data()["url"];
    ASSERT_NE(earlier, current);
    // Tries the replaced address, the current one with a character added, and a text that is no
    // address.
    for (const std::string &given : { earlier, current + "0", std::string("x") }) {
        const Reply sent = backend.json("POST", u"/quotes/"_s + quote + u"/send"_s,
            Json { { "send_pdf", true }, { "pdf_url", given } }, ann);
        EXPECT_EQ(sent.status, 422) << given;
    }
    // Refused sendings may leave no mail in the log, and the current address must still work after
    // them.
    EXPECT_TRUE(backend.get(u"/email-logs"_s, ann).data().empty());
    EXPECT_EQ(backend
                  .json("POST", u"/quotes/"_s + quote + u"/send"_s,
                      Json { { "send_pdf", true }, { "pdf_url", current } }, ann)
                  .status,
        200);
}

TEST_F(QuoteDelivery, AnInvalidCopyOrAnotherCompanysFormStopsTheSending)
{
    // A form id that is none of this company's forms.
    for (const Json &body : { Json { { "send_link", true }, { "cc", { "boss at home" } } },
             Json { { "send_link", true }, { "form_document_ids", { "999" } } } }) {
        // "boss at home" is no mail address. One bad copy or form is enough to refuse the whole
        // request, even though the quote's client has a good address.
        const Reply sent = backend.json("POST", u"/quotes/"_s + quote + u"/send"_s, body, ann);
        EXPECT_EQ(sent.status, 422) << body.dump();
    }
    // The bodies have to be checked before anything is mailed or stored: the log stays empty and
    // the quote remains a draft.
    EXPECT_TRUE(backend.get(u"/email-logs"_s, ann).data().empty());
    EXPECT_EQ(storedQuote()["status"], "draft");
}

} // namespace

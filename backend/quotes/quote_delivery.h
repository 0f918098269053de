#pragma once

#include "backend/messaging/mail_message.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class StageAutomation;
class Quotes;
struct Session;
class Uploads;

/// What goes out with a quote: the e-mail as it will read, the PDF the client downloads and the
/// link on which the client views and approves it. Each link is a random token kept only as a
/// hash, served with no session until it expires; every opening is counted on the quote.
class QuoteDelivery {
public:
    QuoteDelivery(Database &db, Records &records, Uploads &uploads, Quotes &quotes,
        StageAutomation &automation)
        : _db(db)
        , _records(records)
        , _uploads(uploads)
        , _quotes(quotes)
        , _automation(automation)
    { }

    /// POST /quotes/{id}/email-preview, /share-pdf and /share-link, for a quote of the company.
    Response emailPreview(const Session &session, const Json &quote, const Request &request);
    Response sharePdf(std::int64_t companyId, const Json &quote, const Request &request);
    Response shareLink(std::int64_t companyId, const Json &quote);
    /// DELETE /quotes/{id}/share-link: the view link (the one a deposit request carries too)
    /// answers 404 from now on; a new one may be made.
    Response revokeShareLink(std::int64_t companyId, const Json &quote);
    /// GET /quote-links/pdf/{token}, /quote-links/view/{token} (the approval page) and its
    /// /pdf, and POST /quote-links/view/{token}/approve and /decline, with no session.
    std::optional<Response> handleLink(const Request &request, const QStringList &path);

    /// The links a quote's e-mail carries: the page to view and approve it on, and the PDF's
    /// own link; empty when not sent.
    struct QuoteLinks {
        std::string view;
        std::string pdf;
    };
    /// A quote's e-mail as the client reads it, in the client's language (else the company's),
    /// for the preview and the sending alike: the company's quote_sent template (else the
    /// default one) filled for the quote, the message typed, the PDF line, the links and the
    /// forms (`forms`, a line of their names).
    struct QuoteMail {
        std::string subject;
        std::string html;
        std::string replyToMode; // the template's own rule; empty for the company's
        std::string replyToEmail;
    };
    QuoteMail mailOf(std::int64_t companyId, const Json &quote, const Json &body,
        const QuoteLinks &links, const std::string &forms);
    /// The PDF a sent quote's e-mail carries when `sendPdf`: the one the program made and shared
    /// for it, else one the stand-in makes.
    std::vector<MailAttachment> mailFiles(std::int64_t companyId, const Json &quote, bool sendPdf);
    /// POST /quotes/{id}/deposit-request-preview: the deposit request's mail as the client will
    /// read it, its link masked, with the client's address among the contacts.
    Response depositRequestPreview(
        std::int64_t companyId, const Json &quote, const Request &request);
    /// The deposit request's mail: the deposit still due and `link`, the quote's page.
    QuoteMail depositMail(std::int64_t companyId, const Json &quote, const std::string &link,
        const Json &chosen = nullptr);
    /// A new link to the quote's page, which the deposit request carries.
    std::string depositLink(std::int64_t companyId, const Json &quote);
    /// The names of the company's forms the body attaches ("Attached forms: …"); another
    /// company's form is refused.
    std::string attachedForms(std::int64_t companyId, const Json &body);
    /// The links a sent quote's e-mail carries: the view link when asked for (made now), and
    /// the shared PDF's link when asked for and given (`pdfUrl`, as the share made for this mail
    /// answered it): only its token's hash is kept, and a link that is not the quote's current
    /// one is refused.
    QuoteLinks linksOfSending(std::int64_t companyId, const Json &quote, bool sendLink,
        bool sendPdf, const std::string &pdfUrl);
    /// Keeps only the hashes of the PDF links an older run stored in clear with its quotes.
    void hashClearPdfLinks();
    /// Marks a draft as sent, logs the sending and schedules the follow-ups; gives the quote.
    Json recordSent(const Session &session, std::int64_t quoteId, const Json &body);

private:
    struct Link {
        std::int64_t companyId = 0;
        Json quote;
    };

    /// The message an approver receives when the quote is submitted for approval: addressed to
    /// the approver named in `body`, or to every approver when none is.
    Response approvalRequestPreview(const Session &session, const Json &quote, const Json &body);
    /// The language the client reads the link's pages in: the client's own, else the company's.
    std::string pageLocale(const Link &link);
    std::string newLink(std::int64_t companyId, std::int64_t quoteId, const char *kind,
        const char *route, std::int64_t expiresAt);
    Link liveLink(const char *kind, const QString &token);
    /// The links as the sending writes them, their tokens masked as the mail log keeps them.
    QuoteLinks previewLinks(const Json &body) const;
    /// The client's decision on the approval page, signed with the name the form gives.
    Response decideOnLink(const Link &link, const Request &request, bool approve);
    bool anotherAcceptedQuote(const Link &link);
    void countView(const Link &link, const char *source);

    Database &_db;
    Records &_records;
    Uploads &_uploads;
    Quotes &_quotes;
    StageAutomation &_automation;
};

} // namespace backend

#pragma once

#include "backend/messaging/mail_delivery.h"
#include "backend/messaging/outbox.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/uploads.h"

#include <cstdint>
#include <string>

namespace backend {

/// The look of the company's e-mails (header colours and logo, button colours, footer and social
/// links, the reply-to rule), kept in the company's e-mail settings document beside the mail
/// server, and the frame every e-mail of the company is sent in.
class EmailLook {
public:
    EmailLook(Database &db, Uploads &uploads, MailDelivery &delivery)
        : _db(db)
        , _uploads(uploads)
        , _delivery(delivery)
    { }

    /// GET, PUT and PATCH /companies/{id}/settings/email-template: the stored look over the
    /// defaults, with the defaults, the variables, the logo and the mail server (never its
    /// password). A PUT replaces the look, a key left out going back to its default, the logo
    /// kept; a PATCH changes only the keys it names. A colour that is not "#RRGGBB", a link or
    /// website that is not http(s), or a footer or reply-to address that is no address is
    /// refused with 422.
    Response settings(std::int64_t companyId, const Request &request);
    /// POST .../preview: a sample message in the frame of the given look (checked as a save),
    /// or of the stored one.
    Response preview(std::int64_t companyId, const Request &request);
    /// GET .../wrapper: the stored look's frame with the marker where the body goes.
    Response wrapper(std::int64_t companyId);
    /// POST .../reset: the look back to the defaults; the logo and the mail server stay.
    Response reset(std::int64_t companyId);
    /// POST .../upload-logo: the form's "logo" part, a PNG, JPEG or WebP picture by its bytes
    /// of at most 2 MB, becomes the header's logo.
    Response uploadLogo(std::int64_t companyId, const Request &request);
    /// DELETE .../logo.
    Response removeLogo(std::int64_t companyId);
    /// GET /email-logos/{token}: a logo the company's mails have shown in their header, to
    /// whoever holds the link a mail carries, with no session (a client's mail program has
    /// none); any other token is not found (404).
    Response serveLogo(const QString &token);
    /// POST .../smtp/test: connects to the saved server, signs in and answers what the server
    /// said, in its own words: 200 when it let the company in, else 422 `mail_server_refused`.
    void testMailServer(std::int64_t companyId, const Responder &respond);

    /// `mail` as the company sends it: in its frame, under its name, replies going to the
    /// company's address, the custom address or the member who sent it, as the mail's template
    /// says, else as the company's rule says (the company's address when the rule's own is
    /// missing, and for a mail nobody sent by hand).
    DressedMail dress(std::int64_t companyId, const OutgoingMail &mail);
    /// The company's look as stored over the defaults.
    Json look(std::int64_t companyId);
    /// `bodyHtml` inside the frame of `look`.
    std::string frame(std::int64_t companyId, const Json &look, const std::string &bodyHtml);

private:
    Json stored(std::int64_t companyId);
    /// The address a mail shows the logo at `url` under: for a file the company stored, a
    /// lasting link of its own, made on first use and kept with the look; `url` otherwise.
    std::string logoAddress(std::int64_t companyId, const std::string &url);
    void store(std::int64_t companyId, const Json &data);

    Database &_db;
    Uploads &_uploads;
    MailDelivery &_delivery;
};

/// The look's keys as the company's e-mails read them, with their defaults.
const Json &emailLookDefaults();

} // namespace backend

#pragma once

#include "backend/messaging/mail_words.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace backend {

class Database;
class Records;

/// What a template of the company is filled from: the records the mail or the document is
/// about, as stored (null where it has none), and the values made for this one mail (the links
/// it carries, the message and the name typed when sending, the number a new contract takes).
struct FillSource {
    Json client = nullptr;
    Json project = nullptr;
    Json stage = nullptr;
    Json quote = nullptr;
    Json invoice = nullptr;
    Json contract = nullptr;
    Json activity = nullptr;
    Json payment = nullptr;
    std::map<std::string, std::string, std::less<>> given;
};

/// A template as it goes out: its subject (plain text), its HTML, and where its replies go when
/// the template names that itself (`replyToMode` empty: the company's rule).
struct FilledTemplate {
    std::string subject;
    std::string html;
    std::string replyToMode;
    std::string replyToEmail;
};

/// What a template is used for: a trigger event of the workflow e-mails and text messages, or
/// one of the two documents.
inline constexpr const char *kContractDocument = "contract_document";
inline constexpr const char *kSignOffDocument = "install_sign_off_document";

/// The variables of the company's templates and what fills them: one table for what the editor
/// offers, what a template may be saved with, what a preview shows and what is sent, so that
/// every variable offered is filled from the records the mail is about.
class TemplateFill {
public:
    TemplateFill(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// Whether `event` is a trigger event of the workflow e-mails and text messages.
    static bool isTriggerEvent(const std::string &event);
    /// The variables `text` uses that the templates of `use` (a trigger event or a document) do
    /// not have, in the order of their first use.
    static std::vector<std::string> unknownVariables(
        const std::string &text, const std::string &use);

    /// Per trigger event, its variables and their descriptions in the company's language.
    Json triggerEvents(std::int64_t companyId);
    /// The variables of a document (`kContractDocument`, `kSignOffDocument`), so described.
    Json documentVariables(std::int64_t companyId, const std::string &document);

    /// `subject` and `html` with the variables of `use` filled from `source`, written for
    /// `reader`: money in the reader's currency form, days in its form. A variable of another
    /// use stays as written.
    FilledTemplate fill(std::int64_t companyId, const std::string &use, const std::string &subject,
        const std::string &html, const FillSource &source, const MailReader &reader);
    /// The company's e-mail or document template as stored, filled: its subject and HTML body,
    /// its reply-to rule.
    FilledTemplate fillTemplate(std::int64_t companyId, const std::string &use, const Json &stored,
        const FillSource &source, const MailReader &reader);
    /// Sample records of the company's language, for the previews of an unsaved template: the
    /// company's own values and the same filling as a sent one.
    FillSource sampleSource(std::int64_t companyId);

    /// The company's template of `collection` for `event` (every one for an empty event): the
    /// first active one in list order; null when none is.
    Json templateFor(
        std::int64_t companyId, const std::string &collection, const std::string &event);
    /// The workflow e-mail template of the company a sender chose by its `slug` (none given:
    /// null): the stored one when it is on, null when it is off, so that the default is sent;
    /// 422 on `field` when the company has none of that slug.
    Json chosenWorkflowTemplate(
        std::int64_t companyId, const std::string &slug, const std::string &field);
    /// The company's templates of `collection` by `sort_order`, then by age.
    std::vector<Json> inListOrder(std::int64_t companyId, const std::string &collection);

    /// The mail of `event` for `source`: the company's template for it, else the default one in
    /// the reader's language. Null `stored` looks the template up; a given one is used as is.
    FilledTemplate workflowMail(std::int64_t companyId, const std::string &event,
        const FillSource &source, const MailReader &reader, const Json &stored = nullptr);
    /// The built-in template of an event (`subject`, `body_html`, `body` of the text message) in
    /// `language`; null for an event without one.
    static Json defaultTemplate(const std::string &event, MailLanguage language);
    /// The events whose default templates a company is seeded with, per kind (`email` true for
    /// the workflow e-mails, else the text messages).
    static std::vector<std::string> seededEvents(bool email);

    /// The reader of a mail to the source's client: its language, else the company's.
    MailReader clientReader(std::int64_t companyId, const FillSource &source);
    /// The client of a record (a project, quote, invoice, contract): its own `client_id`, else
    /// its project's; null when none.
    Json clientOfRecord(std::int64_t companyId, const Json &record);
    /// The record that `record`'s `key` names in the company's `collection`; null when none.
    Json linked(
        std::int64_t companyId, const Json &record, const char *key, const char *collection);

private:
    Database &_db;
    Records &_records;
};

} // namespace backend

/*
 * Packs a sent mail with its files into one JSON text, seals it and stores it as a company
 * document named after its e-mail log entry; find takes the same steps backwards. A failure to
 * load, open or parse the whole gives no mail rather than an error.
 */
#include "backend/messaging/kept_mails.h"

#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/sealed_box.h"

namespace backend {

namespace {

std::string sentMailName(const std::string &logId)
{
    return "secrets/sent-mail/" + logId;
}

// A missing key and a value that is not a string both read as empty text, so an incomplete
// document does not throw.
std::string keptText(const Json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

void KeptMails::keep(std::int64_t companyId, const std::string &logId, const KeptMail &mail)
{
    // Attachments are raw bytes, which JSON text cannot hold, hence the base64.
    Json files = Json::array();
    for (const MailAttachment &file : mail.files)
        files.push_back(Json { { "file_name", file.fileName }, { "content_type", file.contentType },
            { "bytes", file.bytes.toBase64().toStdString() } });
    const Json whole { { "body", mail.body }, { "sender_email", mail.senderEmail },
        { "reply_to_mode", mail.replyToMode }, { "reply_to_email", mail.replyToEmail },
        { "files", files } };
    // Keeping a mail again under the same `logId` uses the same document name.
    storeCompanyDocument(
        _db, companyId, sentMailName(logId), Json { { "mail", _box.seal(dumpJson(whole)) } });
}

std::optional<KeptMail> KeptMails::find(std::int64_t companyId, const std::string &logId)
{
    const std::optional<Json> stored = loadCompanyDocument(_db, companyId, sentMailName(logId));
    if (!stored || !stored->is_object())
        return std::nullopt;
    const std::optional<std::string> opened = _box.open(keptText(*stored, "mail"));
    if (!opened)
        return std::nullopt;
    const Json whole = parseStored(QByteArray::fromStdString(*opened));
    if (!whole.is_object())
        return std::nullopt;
    KeptMail mail { keptText(whole, "body"), keptText(whole, "sender_email"),
        keptText(whole, "reply_to_mode"), keptText(whole, "reply_to_email"), {} };
    // Entries that are not objects are skipped, and the other files are still returned.
    for (const Json &file : whole.value("files", Json::array())) {
        if (file.is_object())
            mail.files.push_back({ keptText(file, "file_name"), keptText(file, "content_type"),
                QByteArray::fromBase64(QByteArray::fromStdString(keptText(file, "bytes"))) });
    }
    return mail;
}

} // namespace backend

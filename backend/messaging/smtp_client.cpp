/*
 * Holds one SMTP conversation with a company's mail server through libcurl, either to test the
 * connection or to deliver a message. Both public methods go through talk(), which sets up a
 * handle, runs it to its end and turns the outcome into a ServerAnswer. While libcurl runs,
 * heard() collects the server's lines and readOut() hands over the message, both working on one
 * Conversation. A null message is what marks a connection test.
 */
#include "backend/messaging/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace backend {

namespace {

constexpr long kConnectSeconds = 15;
constexpr long kTransferSeconds = 60;

// What the server said, line by line, and the message being read out to it.
struct Conversation {
    // The newest non-empty line from the server, without its line end; each later line replaces
    // it.
    std::string lastServerLine;
    // Whether the server's greeting offered a login: an AUTH line of its EHLO answer that names
    // a mechanism.
    bool offersLogin = false;
    QByteArray message;
    // Bytes of the message already handed to libcurl, between 0 and its size.
    qsizetype sent = 0;
};

// libcurl's debug callback. Only lines received from the server count; what is sent and libcurl's
// own remarks are dropped. The data has no terminating zero, so the string is built from the given
// size.
int heard(CURL *, curl_infotype type, char *data, size_t size, void *user)
{
    if (type != CURLINFO_HEADER_IN)
        return 0;
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (line.empty())
        return 0;
    auto *conversation = static_cast<Conversation *>(user);
    conversation->lastServerLine = line;
    std::string upper = line;
    // toupper is undefined for negative values, so the bytes go through unsigned char.
    std::transform(upper.begin(), upper.end(), upper.begin(),
        [](unsigned char c) { return char(std::toupper(c)); });
    // Both prefixes are 8 characters long, so the search for a mechanism starts at position 8:
    // "250-AUTH PLAIN" counts as an offer, a bare "250-AUTH" does not.
    if ((upper.starts_with("250-AUTH") || upper.starts_with("250 AUTH"))
        && upper.find_first_not_of(" \t", 8) != std::string::npos)
        conversation->offersLogin = true;
    return 0;
}

// Gives libcurl the next piece of the message. With 20000 bytes and a 16384-byte buffer the calls
// return 16384, 3616 and then 0, and the 0 ends the upload.
size_t readOut(char *buffer, size_t size, size_t count, void *user)
{
    auto *conversation = static_cast<Conversation *>(user);
    const qsizetype left = conversation->message.size() - conversation->sent;
    const qsizetype taken = std::min<qsizetype>(left, qsizetype(size * count));
    std::memcpy(buffer, conversation->message.constData() + conversation->sent, size_t(taken));
    conversation->sent += taken;
    return size_t(taken);
}

// Claims to have taken everything: a smaller count would make libcurl abort, and without a write
// callback it would print to standard output.
size_t ignored(char *, size_t size, size_t count, void *)
{
    return size * count;
}

struct CurlDeleter {
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};

std::string angled(const std::string &address)
{
    return "<" + address + ">";
}

} // namespace

namespace {

// Time-outs, unreachable hosts and any other code not named here end as noAnswer.
ServerFailure failureOf(CURLcode result)
{
    switch (result) {
    case CURLE_LOGIN_DENIED:
        return ServerFailure::loginRefused;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
        return ServerFailure::certificateUntrusted;
    default:
        return ServerFailure::noAnswer;
    }
}

ServerAnswer talk(const MailServer &server, const std::string &authorities,
    const std::vector<std::string> *recipients, const QByteArray *message, long limitSeconds)
{
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl)
        return { false, "The mail library could not start.", ServerFailure::noAnswer };
    Conversation conversation;
    char failure[CURL_ERROR_SIZE] = {};
    // Any value but "ssl" starts on a plain connection, where CURLUSESSL_ALL below makes the
    // transfer fail unless the server upgrades to TLS.
    const bool implicitTls = server.encryption == "ssl";
    const std::string url = std::string(implicitTls ? "smtps://" : "smtp://") + server.host + ":"
        + std::to_string(server.port);
    CURL *handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!authorities.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, authorities.c_str());
    if (!server.username.empty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, server.username.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, server.password.c_str());
    }
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Keeps proxy settings of the environment from applying.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    // With a limit of 10 seconds connecting may take all 10; with the 60 of send() it may take 15.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, std::min(kConnectSeconds, limitSeconds));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, limitSeconds);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, failure);
    // libcurl calls the debug function only in verbose mode; without it no server line and no
    // login offer would be recorded.
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, heard);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &conversation);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, ignored);
    std::unique_ptr<curl_slist, ListDeleter> to;
    const std::string from = angled(server.fromEmail);
    if (message) {
        curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
        // The list is released before it is appended to, because reset() would otherwise free the
        // very list it is given.
        for (const std::string &recipient : *recipients)
            to.reset(curl_slist_append(to.release(), angled(recipient).c_str()));
        curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, to.get());
        conversation.message = *message;
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, readOut);
        curl_easy_setopt(handle, CURLOPT_READDATA, &conversation);
        curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    } else {
        // With nothing to upload, this command is sent in place of a mail.
        curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, "NOOP");
    }
    const CURLcode result = curl_easy_perform(handle);
    // A saved user name that the server offers no login for was never used: the server would
    // take the company's mail as no one's, or turn it away.
    if (result == CURLE_OK && !message && !server.username.empty() && !conversation.offersLogin)
        return { false, conversation.lastServerLine, ServerFailure::loginNotOffered };
    if (result == CURLE_OK)
        return { true, conversation.lastServerLine, ServerFailure::none };
    // The server's own last words when it said something; else why it was not reached.
    std::string words = conversation.lastServerLine;
    // A last line starting with 2 or 3 reports success and cannot explain the failure, so
    // libcurl's own message is used: "535 denied" is kept, "220 ready" is replaced.
    if (words.empty() || words.starts_with("2") || words.starts_with("3"))
        words = failure[0] ? std::string(failure) : std::string(curl_easy_strerror(result));
    return { false, words, failureOf(result) };
}

} // namespace

ServerAnswer SmtpClient::check(const MailServer &server, long limitSeconds) const
{
    return talk(server, _authorities, nullptr, nullptr, limitSeconds);
}

ServerAnswer SmtpClient::send(const MailServer &server, const std::vector<std::string> &recipients,
    const QByteArray &message) const
{
    return talk(server, _authorities, &recipients, &message, kTransferSeconds);
}

} // namespace backend

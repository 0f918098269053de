#pragma once

#include <QByteArray>
#include <QDateTime>

#include <string>
#include <vector>

namespace backend {

/// A file a mail carries.
struct MailAttachment {
    std::string fileName;
    std::string contentType = "application/pdf";
    QByteArray bytes;
};

/// What a message is made of, its header fields already checked for line breaks.
struct MailParts {
    std::string fromName;
    std::string fromAddress;
    std::string to;
    std::vector<std::string> cc;
    std::string replyTo;
    std::string subject;
    std::string messageId;
    QDateTime date;
    std::string html;
    std::vector<MailAttachment> attachments;
};

/// The message as a mail program reads it (RFC 5322 and MIME): the HTML alone, or the HTML and
/// each file as parts of a multipart/mixed message; texts of any language as RFC 2047 words
/// and RFC 2231 file names, bodies in base64.
QByteArray mailMessage(const MailParts &parts);

} // namespace backend

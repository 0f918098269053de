/*
 * Builds the bytes of one message, header lines first and then the body. The helpers return text
 * that already ends in CRLF, so the pieces are joined without separators, and a part's own headers
 * come with it. The sender's name and the subject are encoded here, while addresses, message id
 * and content types go in as they are given.
 */
#include "backend/messaging/mail_message.h"

#include <QUrl>
#include <QUuid>

namespace backend {

namespace {

// A header text as RFC 2047 words, so that any language stands in it.
QByteArray encodedWord(const std::string &text)
{
    return "=?UTF-8?B?" + QByteArray::fromStdString(text).toBase64() + "?=";
}

QByteArray base64Lines(const QByteArray &bytes)
{
    // MIME allows at most 76 characters on a base64 line: 75 bytes encode to 100 characters, which
    // give a line of 76 and one of 24. Empty input gives no line.
    const QByteArray encoded = bytes.toBase64();
    QByteArray lines;
    for (qsizetype at = 0; at < encoded.size(); at += 76)
        lines += encoded.mid(at, 76) + "\r\n";
    return lines;
}

QByteArray htmlPart(const std::string &html)
{
    return "Content-Type: text/html; charset=utf-8\r\n"
           "Content-Transfer-Encoding: base64\r\n\r\n"
        + base64Lines(QByteArray::fromStdString(html));
}

QByteArray attachmentPart(const MailAttachment &file)
{
    // RFC 2231: the name in UTF-8, percent-encoded.
    const QByteArray name = QUrl::toPercentEncoding(QString::fromStdString(file.fileName));
    return "Content-Type: " + QByteArray::fromStdString(file.contentType) + "\r\n"
        + "Content-Disposition: attachment; filename*=UTF-8''" + name + "\r\n"
        + "Content-Transfer-Encoding: base64\r\n\r\n" + base64Lines(file.bytes);
}

} // namespace

QByteArray mailMessage(const MailParts &parts)
{
    QByteArray message;
    message += "From: " + encodedWord(parts.fromName) + " <"
        + QByteArray::fromStdString(parts.fromAddress) + ">\r\n";
    message += "To: <" + QByteArray::fromStdString(parts.to) + ">\r\n";
    if (!parts.cc.empty()) {
        QByteArrayList copies;
        for (const std::string &copy : parts.cc)
            copies << "<" + QByteArray::fromStdString(copy) + ">";
        message += "Cc: " + copies.join(", ") + "\r\n";
    }
    if (!parts.replyTo.empty())
        message += "Reply-To: <" + QByteArray::fromStdString(parts.replyTo) + ">\r\n";
    message += "Subject: " + encodedWord(parts.subject) + "\r\n";
    message += "Date: " + parts.date.toUTC().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    message += "Message-ID: <" + QByteArray::fromStdString(parts.messageId) + ">\r\n";
    message += "MIME-Version: 1.0\r\n";
    // The Content-Type lines of the HTML part go on with the message's own header block here, and
    // the empty line after them ends it.
    if (parts.attachments.empty())
        return message + htmlPart(parts.html);
    // No body can hold the boundary, as base64 has no underscore.
    const QByteArray boundary
        = "=_torvanel_" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    message += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    message += "--" + boundary + "\r\n" + htmlPart(parts.html);
    for (const MailAttachment &file : parts.attachments)
        message += "--" + boundary + "\r\n" + attachmentPart(file);
    return message + "--" + boundary + "--\r\n";
}

} // namespace backend

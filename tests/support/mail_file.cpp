/*
 * Reads mails back in two ways. One hands a single file to a Python script that parses it and
 * prints JSON; the other walks a folder of .eml files and cuts subject and HTML out by byte
 * searches. The searches rely on a fixed layout: CRLF line ends, a bracketed To address and base64
 * for subject and body.
 */
#include "support/mail_file.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// The HTML body wins over the plain one. Attachments that do not begin with %PDF- get empty text
// and fonts. pdftotext takes the bytes on standard input, while pdffonts is given a file name, so
// the bytes are flushed to a temporary file before it runs.
const QString kMailReader = uR"(
import email, json, os, subprocess, sys, tempfile
from email import policy
with open(sys.argv[1], 'rb') as f:
    message = email.message_from_binary_file(f, policy=policy.default)
body = message.get_body(('html', 'plain'))
def text(content):
    if content[:5] != b'%PDF-':
        return ''
    read = subprocess.run(['pdftotext', '-layout', '-', '-'], input=content, capture_output=True)
    return read.stdout.decode('utf-8', 'replace')
def fonts(content):
    if content[:5] != b'%PDF-':
        return ''
    # Beside the mail: its folder is the test's own.
    with tempfile.NamedTemporaryFile(suffix='.pdf', dir=os.path.dirname(sys.argv[1])) as pdf:
        pdf.write(content)
        pdf.flush()
        read = subprocess.run(['pdffonts', pdf.name], capture_output=True)
    return read.stdout.decode('utf-8', 'replace')
files = [{'file_name': part.get_filename(), 'type': part.get_content_type(),
          'size': len(part.get_content()), 'pdf': part.get_content()[:5] == b'%PDF-',
          'text': text(part.get_content()), 'fonts': fonts(part.get_content())}
         for part in message.iter_attachments()]
print(json.dumps({'subject': str(message['subject']), 'from': str(message['from']),
                  'reply_to': str(message['reply-to'] or ''), 'to': str(message['to']),
                  'cc': str(message['cc'] or ''), 'type': message.get_content_type(),
                  'html': body.get_content() if body else '', 'attachments': files}))
)"_s;

} // namespace

ProgramRun readMailFile(const QString &path)
{
    return runProgram(u"python3"_s, { u"-c"_s, kMailReader, path });
}

} // namespace testsupport

namespace testsupport {

namespace {

// The body of a message the stand-in wrote: its HTML part, in base64 lines.
QString htmlOf(const QByteArray &message)
{
    QByteArray body = message.mid(message.indexOf("\r\n\r\n") + 4);
    const qsizetype boundary = message.indexOf("boundary=\"");
    // A boundary counts only inside the head; without one the whole body is decoded as a single
    // base64 block.
    if (boundary >= 0 && boundary < message.indexOf("\r\n\r\n")) {
        const qsizetype from = boundary + 10;
        const QByteArray mark = "--" + message.mid(from, message.indexOf('"', from) - from);
        const qsizetype part = body.indexOf(mark) + mark.size();
        // The first part's content runs from the blank line after its own headers to the next
        // mark.
        const qsizetype content = body.indexOf("\r\n\r\n", part) + 4;
        body = body.mid(content, body.indexOf(mark, content) - content);
    }
    return QString::fromUtf8(QByteArray::fromBase64(body.replace("\r\n", "")));
}

} // namespace

QList<OutboxMail> mailsTo(const QString &folder, const QString &recipient)
{
    const QDir outbox(folder);
    QStringList names = outbox.entryList({ u"*.eml"_s }, QDir::Files);
    // Named by their e-mail log entries' ids, which grow.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.section(u'.', 0, 0).toLongLong() < b.section(u'.', 0, 0).toLongLong();
    });
    QList<OutboxMail> mails;
    // The leading line break ties the match to the start of a header, so a Reply-To with the same
    // address does not count.
    const QByteArray to = "\r\nTo: <" + recipient.toUtf8() + ">\r\n";
    for (const QString &name : names) {
        QFile file(outbox.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray message = file.readAll();
        // The two extra bytes keep the last header's line end, without which a To in last place
        // would not match.
        const QByteArray head = message.left(message.indexOf("\r\n\r\n") + 2);
        if (!recipient.isEmpty() && !head.contains(to))
            continue;
        // The subject as the stand-in writes it: one RFC 2047 word of base64.
        const qsizetype subject = head.indexOf("\r\nSubject: =?UTF-8?B?") + 21;
        const QByteArray word = head.mid(subject, head.indexOf("?=", subject) - subject);
        mails << OutboxMail { QString::fromUtf8(QByteArray::fromBase64(word)), htmlOf(message) };
    }
    return mails;
}

} // namespace testsupport

/*
 * Runs a Python mail server as a child process and deals with it through one line of its output
 * and the files of a temporary folder. The constructor blocks until the server prints its port,
 * ends, or thirty seconds pass, and keeps either the port or a failure text. From then on the
 * folder carries everything: the certificate, the messages taken and the marker that makes the
 * server refuse are files there, so the other methods only look at or change files.
 */
#include "support/smtp_sink.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// The server: a certificate for 127.0.0.1 made now, STARTTLS required before the login, the
// login required before a message, and each message written to the folder. The file "refuse"
// in the folder makes it turn messages away.
const QString kServer = uR"(
import asyncio, datetime, ipaddress, os, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword
from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import rsa
from cryptography.x509.oid import NameOID

folder, user, password = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
key = rsa.generate_private_key(public_exponent=65537, key_size=2048)
name = x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, 'localhost')])
now = datetime.datetime.now(datetime.timezone.utc)
cert = (x509.CertificateBuilder().subject_name(name).issuer_name(name)
        .public_key(key.public_key()).serial_number(x509.random_serial_number())
        .not_valid_before(now - datetime.timedelta(days=1))
        .not_valid_after(now + datetime.timedelta(days=7))
        .add_extension(x509.BasicConstraints(ca=True, path_length=None), critical=True)
        .add_extension(x509.SubjectAlternativeName([x509.DNSName('localhost'),
                       x509.IPAddress(ipaddress.ip_address('127.0.0.1'))]), critical=False)
        .sign(key, hashes.SHA256()))
cert_path, key_path = os.path.join(folder, 'cert.pem'), os.path.join(folder, 'key.pem')
with open(cert_path, 'wb') as f:
    f.write(cert.public_bytes(serialization.Encoding.PEM))
with open(key_path, 'wb') as f:
    f.write(key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                              serialization.NoEncryption()))
context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert_path, key_path)

def authenticate(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login == user and data.password == password
    return AuthResult(success=ok, handled=False)

class Handler:
    taken = 0
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        # Without a user name the greeting names no login at all.
        return responses if user else [line for line in responses if 'AUTH' not in line]
    async def handle_DATA(self, server, session, envelope):
        if os.path.exists(os.path.join(folder, 'refuse')):
            return '451 4.3.0 Mailbox busy, try again later'
        Handler.taken += 1
        path = os.path.join(folder, 'mail-%04d.eml' % Handler.taken)
        with open(path + '.part', 'wb') as f:
            f.write(envelope.original_content)
        os.rename(path + '.part', path)
        return '250 2.0.0 Message accepted for delivery'

async def main():
    loop = asyncio.get_running_loop()
    login = dict(authenticator=authenticate, auth_required=True, auth_require_tls=True) if user \
        else dict(auth_required=False)
    server = await loop.create_server(lambda: SMTP(Handler(), hostname='localhost',
        tls_context=context, require_starttls=True, **login), '127.0.0.1', 0)
    print('port', server.sockets[0].getsockname()[1], flush=True)
    await server.serve_forever()

asyncio.run(main())
)"_s;

} // namespace

SmtpSink::SmtpSink(QString user, QString password)
    : _folder(std::make_unique<TemporaryDataFolder>())
{
    // Errors stay on a channel of their own, so that a Python warning cannot be taken for the port
    // line.
    _process.setProcessChannelMode(QProcess::SeparateChannels);
    // Debian's own interpreter, which has the Debian packages the server needs.
    _process.start(u"/usr/bin/python3"_s, { u"-c"_s, kServer, _folder->path(), user, password });
    // An interpreter that is missing or fails on an import ends the wait at once instead of using
    // up the thirty seconds; the empty line read below then leads to the failure branch.
    if (!waitUntil(
            [this] { return _process.canReadLine() || _process.state() == QProcess::NotRunning; },
            30s)) {
        _failure = u"the mail server did not start"_s;
        return;
    }
    const QString line = QString::fromUtf8(_process.readLine()).trimmed();
    if (!line.startsWith(u"port "_s)) {
        // The text on standard error, such as a Python traceback, tells why no port came.
        _failure = line + QString::fromUtf8(_process.readAllStandardError());
        return;
    }
    // "port 40123" gives 40123. The system picks the port, since the script binds to port 0, and a
    // value other than 0 is what makes started() true.
    _port = line.mid(5).toInt();
}

SmtpSink::~SmtpSink()
{
    // The script serves without end, so it has to be killed. Waiting here lets it exit before the
    // members go: _process first, then the folder it writes to.
    _process.kill();
    _process.waitForFinished(5000);
}

QString SmtpSink::authorities() const
{
    // The script writes this file before it prints its port, so it exists once started() is true.
    return QDir(_folder->path()).filePath(u"cert.pem"_s);
}

QStringList SmtpSink::messages() const
{
    QStringList paths;
    const QDir folder(_folder->path());
    // The pattern passes over a ".part" file still being written, as the script renames it only
    // when complete. Numbers padded to four digits make name order the order of arrival: mail-0002
    // comes before mail-0010.
    for (const QString &name : folder.entryList({ u"mail-*.eml"_s }, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

void SmtpSink::setRefusing(bool refusing)
{
    // The script looks for this file at each message, so a change takes effect from the next one
    // without a restart.
    const QString marker = QDir(_folder->path()).filePath(u"refuse"_s);
    if (!refusing) {
        QFile::remove(marker);
        return;
    }
    // Opening for writing creates the file, which may stay empty: only its existence counts.
    QFile file(marker);
    file.open(QIODevice::WriteOnly);
}

} // namespace testsupport

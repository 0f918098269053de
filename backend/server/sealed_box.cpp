/*
 * Encrypts short texts with libsodium's secretbox under one key kept in a file, and turns them
 * back. The constructor makes the key file if it is missing and then loads the key from disk; seal
 * and open share that key, and open undoes what seal wrote. A text that was altered, or sealed
 * under another key, gives nullopt and no exception.
 */
#include "backend/server/sealed_box.h"

#include <QDir>
#include <QFile>

#include <sodium.h>

#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace backend {

namespace {

constexpr std::string_view kPrefix = "sealed:";

QByteArray readKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Asks for one byte more than a key has, so a file that is too long gives 33 bytes and fails
    // the constructor's size check.
    return file.read(crypto_secretbox_KEYBYTES + 1);
}

// O_EXCL: two programs starting over the same folder never overwrite each other's key.
bool writeNewKey(const QString &path, const QByteArray &key)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    const bool written
        = ::write(fd, key.constData(), std::size_t(key.size())) == key.size() && ::fsync(fd) == 0;
    ::close(fd);
    return written;
}

} // namespace

SealedBox::SealedBox(const QString &dataFolder)
{
    const QString path = QDir(dataFolder).filePath(QStringLiteral("backend.key"));
    if (!QFile::exists(path)) {
        QByteArray key(crypto_secretbox_KEYBYTES, '\0');
        crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
        // The result is not looked at: whether this program made the file or another was first,
        // the read below decides.
        writeNewKey(path, key);
        sodium_memzero(key.data(), std::size_t(key.size()));
    }
    _key = readKey(path);
    if (_key.size() != crypto_secretbox_KEYBYTES)
        throw std::runtime_error("the key file " + path.toStdString() + " holds no key");
}

SealedBox::~SealedBox()
{
    sodium_memzero(_key.data(), std::size_t(_key.size()));
}

std::string SealedBox::seal(const std::string &clear) const
{
    // Nonce, tag, ciphertext: 10 clear bytes give 24 + 16 + 10 = 50, which is 68 characters of
    // base64 and 75 with the prefix.
    QByteArray sealed(
        crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + qsizetype(clear.size()), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char *>(clear.data()), clear.size(), nonce,
        reinterpret_cast<const unsigned char *>(_key.constData()));
    return std::string(kPrefix) + sealed.toBase64().toStdString();
}

std::optional<std::string> SealedBox::open(const std::string &sealed) const
{
    if (!isSealed(sealed))
        return std::nullopt;
    const QByteArray bytes
        = QByteArray::fromBase64(QByteArray::fromStdString(sealed.substr(kPrefix.size())),
            QByteArray::AbortOnBase64DecodingErrors);
    // Text that is not base64 decodes to nothing and ends here too. The check keeps the
    // subtraction below from wrapping; exactly 40 bytes stand for an empty clear text.
    if (bytes.size() < qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    const auto *nonce = reinterpret_cast<const unsigned char *>(bytes.constData());
    std::string clear(
        std::size_t(bytes.size()) - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(clear.data()),
            nonce + crypto_secretbox_NONCEBYTES,
            std::size_t(bytes.size()) - crypto_secretbox_NONCEBYTES, nonce,
            reinterpret_cast<const unsigned char *>(_key.constData()))
        != 0) {
        return std::nullopt;
    }
    return clear;
}

bool SealedBox::isSealed(const std::string &value)
{
    return value.starts_with(kPrefix);
}

} // namespace backend

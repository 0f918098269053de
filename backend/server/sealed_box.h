#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace backend {

/// Seals the secrets the stand-in has to give back to itself (the mail server's password, the
/// card gateways' credentials) with a key kept outside the database: `backend.key` beside it,
/// 32 random bytes made at the first start and readable by this account only. A sealed value
/// is text (`sealed:` and the nonce with the ciphertext in base64), so it fits where the clear
/// value was.
class SealedBox {
public:
    /// Reads the key file in `dataFolder`, or makes it (0600) when there is none; throws when
    /// it cannot, or when the file holds no key.
    explicit SealedBox(const QString &dataFolder);
    ~SealedBox();
    SealedBox(const SealedBox &) = delete;
    SealedBox &operator=(const SealedBox &) = delete;

    [[nodiscard]] std::string seal(const std::string &clear) const;
    /// The clear value of `sealed`; nullopt when it was not sealed with this key.
    [[nodiscard]] std::optional<std::string> open(const std::string &sealed) const;
    [[nodiscard]] static bool isSealed(const std::string &value);

private:
    QByteArray _key;
};

} // namespace backend

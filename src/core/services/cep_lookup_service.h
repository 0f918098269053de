#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class AppClock;

namespace http {
class Client;
}

/// An address found by its postal code; missing values are empty texts.
struct CepAddress {
    QString postalCode;
    QString street;
    QString district;
    QString city;
    QString state;
    QString country;

    /// "street, district", the street alone without a district, empty without a street.
    [[nodiscard]] QString fullStreet() const;
    /// Throws when a value has the wrong type.
    static CepAddress fromViaCepJson(const nlohmann::ordered_json &json);
    /// None when the reply names no place; throws when a value has the wrong type.
    static std::optional<CepAddress> fromZippopotamJson(const nlohmann::ordered_json &json);
    bool operator==(const CepAddress &) const = default;
};

/// The kinds of postal-code lookup.
enum class PostalLookup { Cep, UsZip };

/// Fills an address from a Brazilian CEP or a US ZIP code. Every failure, a time-out after 10 s
/// included, gives no address; the caller leaves its fields as they are.
class CepLookupService {
public:
    /// `viaCep` and `zippopotam` reach the two services (their base addresses are the
    /// services' origins); the time-out follows `clock`.
    CepLookupService(std::shared_ptr<http::Client> viaCep, std::shared_ptr<http::Client> zippopotam,
        std::shared_ptr<const AppClock> clock);

    /// 8 digits: a CEP; 5 digits: a ZIP code when US lookups are allowed; else none.
    static std::optional<PostalLookup> lookupKind(const QString &code, bool allowUs);
    /// "01310-100" for eight digits, the input unchanged otherwise.
    static QString formatCep(const QString &code);

    QCoro::Task<std::optional<CepAddress>> lookup(QString code, bool allowUs);
    QCoro::Task<std::optional<CepAddress>> lookupCep(QString code);
    QCoro::Task<std::optional<CepAddress>> lookupUsZip(QString code);

private:
    enum class Source { ViaCep, Zippopotam };
    QCoro::Task<std::optional<CepAddress>> fetch(Source source, QString path);

    std::shared_ptr<http::Client> _viaCep;
    std::shared_ptr<http::Client> _zippopotam;
    std::shared_ptr<const AppClock> _clock;
};

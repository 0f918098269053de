#pragma once

#include <QList>
#include <QString>

#include <optional>

/// One of the currencies the application supports, in the order its pickers offer them.
class AppCurrency {
public:
    enum Value {
        brl,
        usd,
        eur,
        mxn,
        ars,
        clp,
        cop,
        cad,
        gbp,
        aud,
        nzd,
        inr,
        zar,
        mad,
        ron,
        pln,
        czk,
        huf,
        dkk,
        sek
    };

    constexpr AppCurrency(Value value)
        : _value(value)
    { }

    /// The currency whose code matches exactly (case matters), else US dollars.
    static AppCurrency fromCode(const std::optional<QString> &code);
    static const QList<AppCurrency> &values();

    [[nodiscard]] constexpr Value value() const { return _value; }
    [[nodiscard]] QString name() const;
    /// The ISO 4217 code.
    [[nodiscard]] QString code() const;
    [[nodiscard]] QString label() const;
    [[nodiscard]] QString symbol() const;
    /// "." groups thousands and "," separates decimals; otherwise the other way round.
    [[nodiscard]] bool usesCommaDecimal() const;
    /// The amount with two decimals in this currency's separators, without a symbol.
    [[nodiscard]] QString formatDecimal(double amount) const;
    /// "AppCurrency." and the name.
    [[nodiscard]] QString toString() const;

    constexpr bool operator==(const AppCurrency &) const = default;

private:
    Value _value;
};

/// The amount with two decimals, or up to `maxDecimals` as far as it has them (a unit price of a
/// fraction of a cent), its thousands grouped: "," separates the decimals and "." groups when
/// `commaDecimal`, the other way round otherwise.
QString decimalAmountText(double amount, bool commaDecimal, int maxDecimals = 2);

#pragma once

#include <QString>

#include <optional>

/// The trade name copies the company name until the user gives it a text of its own.
class TradeNameFollower {
public:
    /// A stored trade name is the user's own from the start.
    explicit TradeNameFollower(const QString &tradeName)
        : _tradeName(tradeName)
        , _edited(!tradeName.isEmpty())
    { }

    [[nodiscard]] const QString &tradeName() const { return _tradeName; }
    [[nodiscard]] bool isEdited() const { return _edited; }

    /// The name changed; the trade name to show when it follows, else none.
    std::optional<QString> nameChanged(const QString &name);
    /// The user changed the trade name; once it differs from the name it never follows again.
    void tradeNameChanged(const QString &tradeName, const QString &name);

private:
    QString _tradeName;
    bool _edited;
};

/// The WhatsApp number copies the phone whenever the phone field loses focus, until the user
/// gives WhatsApp a different number.
class WhatsAppFollower {
public:
    WhatsAppFollower(std::optional<QString> phone, std::optional<QString> whatsapp);

    [[nodiscard]] const std::optional<QString> &phone() const { return _phone; }
    [[nodiscard]] const std::optional<QString> &whatsapp() const { return _whatsapp; }
    [[nodiscard]] bool isEdited() const { return _edited; }

    void phoneChanged(std::optional<QString> phone) { _phone = std::move(phone); }
    /// True when WhatsApp took the phone, so its input must start again from `whatsapp()`.
    bool phoneLostFocus(bool usesWhatsApp);
    void whatsappChanged(std::optional<QString> whatsapp);

private:
    std::optional<QString> _phone;
    std::optional<QString> _whatsapp;
    bool _edited;
};

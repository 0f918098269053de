#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <nlohmann/json_fwd.hpp>

#include <functional>

/// A contact on file for a message, as the backend lists it.
struct RecipientContact {
    QString email;
    QString name;
    QString contactTypeLabel;

    bool operator==(const RecipientContact &) const = default;
};

/// The contacts of a backend reply's `contacts` list that carry an e-mail address, in order.
QList<RecipientContact> recipientContactsFrom(const nlohmann::ordered_json *reply);

/// The contacts on file, each with a "To" and a "Cc" button; nothing at all without contacts.
class ContactPickList : public QWidget {
    Q_OBJECT
public:
    using OnPick = std::function<void(const QString &)>;

    ContactPickList(const QList<RecipientContact> &contacts, const QString &to,
        const QStringList &cc, OnPick onPickTo, OnPick onPickCc, QWidget *parent = nullptr);

    /// Whether a contact can still become the "To" address, and whether a copy.
    static bool canPickTo(const RecipientContact &contact, const QString &to);
    static bool canPickCc(
        const RecipientContact &contact, const QString &to, const QStringList &cc);
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

/// One operation of the backend as the program sends it: its methods, its path as a template in
/// which each `{name}` fills one segment or the end of one (`/invoices/{invoiceId}/send`,
/// `export.{format}`), and the resources (`backendresource`) that a successful write there
/// changes, which its change notice reloads.
struct ApiRow {
    QList<QByteArray> methods;
    QString pattern;
    QStringList changes = {};

    /// The path, relative to the client's base URL, with the template's segments filled in their
    /// order. Each value is one percent-encoded segment (`pathSegment`): no value can add a
    /// segment, a query or a fragment, and one that cannot name a record throws AppException.
    template <typename... Values> [[nodiscard]] QString path(const Values &...values) const
    {
        return filled({ QStringView(values)... });
    }
    [[nodiscard]] QString filled(std::initializer_list<QStringView> values) const;

    /// How closely `segments` (a path split at its slashes) fill the template: empty when they
    /// do not, else one mark per segment, true where the template names it literally, so that
    /// of two rows that take a path the one naming its first differing segment wins.
    [[nodiscard]] QList<bool> fit(const QStringList &segments) const;
};

#pragma once

#include <QRgb>
#include <QString>

#include <cstdint>

class AppLocalizations;

/// How full a client's storage looks: an icon and a colour. `muted` is set for an empty
/// storage, which shows in the theme's muted colour instead of `color`.
struct StorageLevel {
    QString icon;
    QRgb color = 0;
    bool muted = false;

    bool operator==(const StorageLevel &) const = default;
};

/// The level of a storage of `totalBytes`: empty, below 100 MiB, below 500 MiB, below 1 GiB,
/// else full. A negative total counts as the first band above empty.
StorageLevel storageLevelOf(std::int64_t totalBytes);

/// How one kind of file shows in the storage breakdown.
struct StorageFileType {
    QString label;
    QString icon;
    QRgb color = 0;

    bool operator==(const StorageFileType &) const = default;
};

/// The known kinds by their key in any case, singular or plural; any other key as received,
/// with the generic file icon.
StorageFileType storageFileTypeOf(const QString &key, const AppLocalizations &l10n);

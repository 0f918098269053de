#pragma once

#include <QColor>
#include <QList>
#include <QString>

/// A preset avatar: a white icon on a coloured circle.
struct AvatarPreset {
    QColor color;
    QString icon; // the name of a Material icon
};

/// The kind of record whose avatar is picked: where its pictures are stored and its presets.
enum class AvatarEntityKind { client, account };

[[nodiscard]] QString storageFolderOf(AvatarEntityKind kind);
[[nodiscard]] const QList<AvatarPreset> &presetsOf(AvatarEntityKind kind);

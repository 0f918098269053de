#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class AppLocalizations;

/// The preset client tags; a client's `tags` hold a preset by its name, any other text is a
/// tag of the user's own.
enum class ClientTag {
    vip,
    residential,
    commercial,
    industrial,
    architect,
    contractor,
    designer,
    builder,
    repeat,
    newClient,
};

inline constexpr std::array<ClientTag, 10> kClientTags { ClientTag::vip, ClientTag::residential,
    ClientTag::commercial, ClientTag::industrial, ClientTag::architect, ClientTag::contractor,
    ClientTag::designer, ClientTag::builder, ClientTag::repeat, ClientTag::newClient };

QString clientTagName(ClientTag tag);
/// The preset a stored text names, compared exactly.
std::optional<ClientTag> clientTagFromString(const QString &text);
QString clientTagLabel(const AppLocalizations &l10n, ClientTag tag);
QColor clientTagColor(ClientTag tag);

/// The tags with `tag` taken out (its first occurrence) or, when absent, added at the end.
QStringList toggledTags(QStringList tags, const QString &tag);
/// The tags with the typed text added, trimmed; none when it is blank or already there.
std::optional<QStringList> withCustomTag(const QStringList &tags, const QString &typed);

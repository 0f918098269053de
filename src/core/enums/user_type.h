#pragma once

#include "core/utils/enum_name.h"

#include <QString>
#include <QStringList>

#include <array>

enum class UserType { Fabricator, Professional, Homeowner };

inline constexpr std::array<jsonio::EnumName<UserType>, 3> kUserTypeNames { {
    { UserType::Fabricator, "fabricator" },
    { UserType::Professional, "professional" },
    { UserType::Homeowner, "homeowner" },
} };

/// Every user type in the order the user-type step shows them.
inline constexpr std::array<UserType, 3> kUserTypes {
    UserType::Fabricator,
    UserType::Professional,
    UserType::Homeowner,
};

/// What the user-type cards and the account-type line say about a type. The card texts and
/// benefits read the same in every language; only the localized name follows the language.
class UserTypeExtension {
public:
    UserTypeExtension() = delete;

    [[nodiscard]] static QString wireName(UserType type);
    [[nodiscard]] static QString iconText(UserType type);
    [[nodiscard]] static QString cardTitle(UserType type);
    [[nodiscard]] static QString cardLine(UserType type);
    [[nodiscard]] static QStringList benefits(UserType type);
    /// Portuguese for a code beginning with "pt", Spanish for one beginning with "es", else
    /// English.
    [[nodiscard]] static QString getLocalizedName(UserType type, const QString &languageCode);
};

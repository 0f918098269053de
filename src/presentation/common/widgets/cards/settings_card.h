#pragma once

#include "presentation/common/widgets/settings_scope_chip.h"

#include "ui/card.h"

#include <QList>

#include <optional>

/// A settings group: a card holding a heading (title, icon and, when given, the scope chip at
/// its end) above its child views.
class SettingsCard : public ui::Card {
    Q_OBJECT
public:
    SettingsCard(const QString &title, const QString &icon, QList<QWidget *> children,
        std::optional<SettingsScope> scope = std::nullopt, QWidget *parent = nullptr);
};

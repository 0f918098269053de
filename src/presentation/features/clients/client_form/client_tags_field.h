#pragma once

#include "l10n/app_localizations.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace ui {
class FlowLayout;
class TextField;
} // namespace ui

/// The preset tags as toggle chips, an input for tags of the user's own and those tags with a
/// remove mark; every change hands the whole list to the owner.
class ClientTagsField : public QWidget {
    Q_OBJECT
public:
    ClientTagsField(const AppLocalizations &l10n, QStringList initial,
        std::function<void(const QStringList &)> onChanged, QWidget *parent = nullptr);

    [[nodiscard]] const QStringList &tags() const { return _tags; }

private:
    void render();
    void change(QStringList tags);
    void addCustomTag();

    const AppLocalizations _l10n;
    QStringList _tags;
    std::function<void(const QStringList &)> _onChanged;
    ui::FlowLayout *_presets;
    ui::FlowLayout *_custom;
    QWidget *_customHolder;
    ui::TextField *_input;
};

#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class AppLocalizations;
class QLabel;

/// The colour and the word of a member's role on its badge.
struct RoleStyle {
    QColor color;
    QString label;
    bool operator==(const RoleStyle &) const = default;
};

/// A member's role as a small pill in the role's colour: a faint fill and border of it, the word
/// in it (made darker or lighter where the theme needs it to stay readable), in the user's
/// language; a role the shop made up shows as it was written, in grey.
class RoleBadge : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal kFillOpacity = 0.15;
    static constexpr qreal kBorderOpacity = 0.30;

    RoleBadge(const QString &role, const AppLocalizations &l10n, QWidget *parent = nullptr);

    /// The style of a role, told by its name in any letter case.
    [[nodiscard]] static RoleStyle styleOf(const QString &role, const AppLocalizations &l10n);
    [[nodiscard]] const RoleStyle &style() const { return _style; }
    [[nodiscard]] QLabel *label() const { return _label; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RoleStyle _style;
    QLabel *_label;
};

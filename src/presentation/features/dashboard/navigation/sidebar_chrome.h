#pragma once

#include "core/theme/fixed_colors.h"
#include "ui/buttons/state_button.h"

class QVariantAnimation;

namespace ui {
class Tooltip;
}

/// The product's mark and name, drawn where no company logo is shown.
class SidebarLogo : public ui::StateButton {
    Q_OBJECT

public:
    /// `square` draws the mark alone (the collapsed head), else the mark beside the name.
    explicit SidebarLogo(bool square, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _square;
};

/// A section's title as a folding header: an arrow that points right while the section is folded.
class SidebarSectionHeader : public ui::StateButton {
    Q_OBJECT

public:
    SidebarSectionHeader(const QString &title, bool open, QWidget *parent = nullptr);
    [[nodiscard]] bool isOpen() const { return _open; }
    /// Turns the arrow from where it stood while the section was `wasOpen` to where it stands
    /// now, over 150 ms.
    void animateFrom(bool wasOpen);
    /// The arrow's turn: 0 pointing down (open), -0.25 pointing right (folded).
    [[nodiscard]] qreal arrowTurn() const { return _turn; }
    QSize sizeHint() const override;

    static constexpr int kArrowMs = 150;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _title;
    bool _open;
    qreal _turn;
    QVariantAnimation *_arrow;
};

/// The button that looks like a search field and opens global search.
class SidebarSearchButton : public ui::StateButton {
    Q_OBJECT

public:
    SidebarSearchButton(bool collapsed, const QString &hint, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _collapsed;
    QString _hint;
    QString _shortcut;
};

/// The icon-only support toggle of the collapsed sidebar.
class SidebarSupportIcon : public ui::StateButton {
    Q_OBJECT

public:
    SidebarSupportIcon(bool visible, const QString &tooltip, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool _visible;
};

// Shades that read at 3:1 on the sidebar of either theme.
inline constexpr QRgb kSupportShownBlue = fixedcolors::kBlue700;
inline constexpr QRgb kSupportHiddenGrey = fixedcolors::kGrey600;

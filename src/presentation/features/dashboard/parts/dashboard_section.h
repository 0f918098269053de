#pragma once

#include "presentation/common/shell/dashboard_preferences.h"

#include "state/subscription.h"

#include <QColor>
#include <QFrame>

#include <functional>

class QLabel;
class QPropertyAnimation;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class IconButton;
} // namespace ui

/// The header of a dashboard card; the title and labels are already in the page's language.
struct DashboardSectionOptions {
    QString icon;
    QColor iconColor;
    std::function<void()> onViewAll;
    QString viewAllLabel; // empty: "View all"
    std::function<void()> onAdd;
    QString addIcon = QStringLiteral("add");
    QString addTooltip;
};

/// The frame of every dashboard card: a header with the icon, the title, the optional add and
/// view-all buttons and a chevron, and the body below while the card is open. The card's folded
/// flag lives in the dashboard preferences under its id; the chevron flips it.
class DashboardSection : public QFrame {
    Q_OBJECT
public:
    DashboardSection(state::Scope &scope, DashboardCardId card, DashboardSectionOptions options,
        QWidget *parent = nullptr);

    void setTitle(const QString &title);
    /// Takes `body` as the card's content, replacing the one before.
    void setBody(QWidget *body);
    [[nodiscard]] bool isFolded() const { return _folded; }
    /// While the body's height moves after a fold or an unfold (200 ms).
    [[nodiscard]] bool isFolding() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyFolded(bool folded);
    void settleFold();
    void localize();

    state::Scope &_scope;
    DashboardCardId _card;
    DashboardSectionOptions _options;
    QLabel *_title;
    ui::IconButton *_add = nullptr;
    ui::Button *_viewAll = nullptr;
    ui::IconButton *_chevron;
    QWidget *_bodyFrame;
    QVBoxLayout *_bodyColumn = nullptr;
    QWidget *_body = nullptr;
    QPropertyAnimation *_folding;
    bool _folded = false;
    bool _foldShown = false;
    state::Subscription _preferences;
};

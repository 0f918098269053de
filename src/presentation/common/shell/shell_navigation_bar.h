#pragma once

#include "presentation/common/shell/shell_navigation.h"

#include "ui/item_strip.h"

#include <QHash>

/// The bottom navigation bar of narrow windows and of users without the side navigation.
class ShellNavigationBar : public ui::ItemStrip {
    Q_OBJECT

public:
    explicit ShellNavigationBar(
        const QList<ShellDestination> &destinations, QWidget *parent = nullptr);

    [[nodiscard]] const QList<ShellDestination> &destinations() const { return _destinations; }
    /// Below 380 wide only the selected destination is labelled.
    void setAllLabels(bool allLabels);
    /// A count on the destination's icon; empty: none.
    void setBadge(const QString &route, const QString &badge);
    [[nodiscard]] QString badge(const QString &route) const { return _badges.value(route); }
    [[nodiscard]] bool labelShown(int index) const;
    [[nodiscard]] QString routeAt(int index) const;

    [[nodiscard]] QRect itemRect(int index) const override;
    QSize sizeHint() const override;

signals:
    void destinationChosen(const QString &route);

protected:
    void activate(int index) override;
    void paintItem(QPainter &painter, int index, qreal stateOpacity, bool focusRing) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<ShellDestination> _destinations;
    QHash<QString, QString> _badges;
    bool _allLabels = true;
};

#pragma once

#include "ui/buttons/state_button.h"

class PulsingUnreadBadge;

/// One tab of the conversations page: its label with the tab's unread badge beside it, in a
/// compact pill that is tinted while the tab is shown, so that the four tabs stand in the
/// master pane's width.
class ConversationsTab : public ui::StateButton {
    Q_OBJECT
public:
    /// Named `conversationsTab_<index>`, its badge `conversationsTabBadge_<index>`.
    ConversationsTab(const QString &label, int index, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return _selected; }
    /// Closer to its label and its neighbours, for a row short of room.
    void setCompact(bool compact);
    /// The badge shows `count` when it is above 0.
    void setCount(int count);
    [[nodiscard]] PulsingUnreadBadge *badge() const { return _badge; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] int labelWidth() const;
    [[nodiscard]] int padding() const;
    void placeBadge();

    PulsingUnreadBadge *_badge;
    bool _selected = false;
    bool _compact = false;
};

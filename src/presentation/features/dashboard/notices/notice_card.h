#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;

namespace ui {
class Button;
}

/// What a notice card says and offers; texts already in the page's language.
struct NoticeCardContent {
    QString message;
    QColor tint;
    QString icon;
    QString primaryLabel;
    std::function<void()> onPrimary;
    QString secondaryLabel;
    std::function<void()> onSecondary;
};

/// A card in the alert colours of its tint: the icon and the message, then a text button and a
/// filled button, beside the message when the card is at least 440 wide and below it otherwise.
/// A click anywhere else on the card runs the primary action.
class NoticeCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kActionsBesideWidth = 440;

    explicit NoticeCard(NoticeCardContent content, QWidget *parent = nullptr);

    void setContent(NoticeCardContent content);
    /// Whether the buttons stand on the message's row now.
    [[nodiscard]] bool actionsBeside() const { return _beside; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeActions(bool beside);
    void applyColors();

    NoticeCardContent _content;
    QLabel *_icon;
    QLabel *_message;
    ui::Button *_secondary;
    ui::Button *_primary;
    QWidget *_actions;
    QBoxLayout *_layout;
    bool _beside = true;
};

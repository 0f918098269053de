#pragma once

#include <QString>
#include <QWidget>

#include <functional>

/// An action with icon and label on wide windows, an icon with a tooltip on narrower ones.
class LabeledIconAction : public QWidget {
    Q_OBJECT
public:
    LabeledIconAction(const QString &icon, const QString &label, std::function<void()> onPressed,
        QWidget *parent = nullptr);

    /// Whether the label is shown (the window is at least 900 wide).
    [[nodiscard]] bool showsLabel() const { return _labelled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuild(bool labelled);
    void follow();

    QString _icon;
    QString _label;
    std::function<void()> _onPressed;
    QWidget *_button = nullptr;
    QWidget *_watched = nullptr;
    bool _labelled = false;
};

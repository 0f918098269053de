#pragma once

#include <QWidget>

class QLabel;

namespace ui {

class Button;

/// A message shown in place, where the user is (a failed load, a warning), with an optional
/// action that recovers, such as "Retry".
class InlineMessage : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Error, Warning, Info, Success };

    explicit InlineMessage(QWidget *parent = nullptr);

    /// Shows the message; an empty action label hides the action.
    void showMessage(Kind kind, const QString &message, const QString &actionLabel = {});
    void showError(const QString &message, const QString &actionLabel = {});
    /// Draws this icon in place of the kind's own, for the messages shown from now on; empty
    /// gives the kind's back.
    void setIconName(const QString &name) { _iconName = name; }
    [[nodiscard]] Kind kind() const { return _kind; }
    [[nodiscard]] QString message() const;
    [[nodiscard]] QColor containerColor() const;
    [[nodiscard]] QColor contentColor() const;

signals:
    void actionTriggered();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind _kind = Kind::Info;
    QString _iconName;
    QLabel *_icon;
    QLabel *_text;
    Button *_action;
};

} // namespace ui

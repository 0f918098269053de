#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QLabel;

namespace ui {
class IconButton;
}

/// The open form of a running activity's timer: a card with the activity's type and project,
/// its time, its planned minutes and the buttons to its page and to its completion.
class ActivityTimerPanel : public QWidget {
    Q_OBJECT
public:
    struct Content {
        QString icon;
        /// The built-in type's name in capitals ("CUSTOM" for a company's own type).
        QString typeName;
        std::optional<QString> projectCode;
        QString projectLine;
        std::optional<qint64> durationMinutes;
        /// Whether the member may complete the job; without, the panel offers only its page.
        bool mayComplete = true;
    };

    /// Between 200 and 320 wide: the window width less 32.
    [[nodiscard]] static int widthFor(int windowWidth);

    ActivityTimerPanel(const Content &content, QWidget *parent);

    void setTime(const QString &text, bool paused, bool overtime, const QColor &color);
    [[nodiscard]] QString timeText() const;
    [[nodiscard]] QString statusIcon() const { return _statusIconName; }

signals:
    void minimizeRequested();
    void detailsRequested();
    void completeRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *buildHeader(const Content &content);
    QWidget *buildTimeBox();
    QWidget *buildActions(bool mayComplete);

    QColor _color;
    QString _typeIconName;
    QString _statusIconName;
    QLabel *_typeIcon = nullptr;
    QLabel *_typeName = nullptr;
    QLabel *_statusIcon = nullptr;
    QLabel *_time = nullptr;
};

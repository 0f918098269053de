#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

struct InfoRowOptions {
    QString label;
    QString value;
    QString icon;
    std::function<void()> onTap;
    std::optional<QFont> valueFont;
    std::optional<int> maxLines;
    bool copyable = false;
};

/// An icon beside a label and its copyable value, with an optional copy button.
class InfoRow : public QWidget {
    Q_OBJECT
public:
    explicit InfoRow(InfoRowOptions options, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    InfoRowOptions _options;
};

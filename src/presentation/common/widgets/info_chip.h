#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class IconView;

struct InfoChipOptions {
    QString label;
    QString icon;
    QColor color;
    bool compact = false;
};

/// A small tinted pill with an optional icon and a one-line label.
class InfoChip : public QWidget {
    Q_OBJECT
public:
    explicit InfoChip(InfoChipOptions options, QWidget *parent = nullptr);

    /// The chip naming a project's salesperson.
    static InfoChip *salesperson(const QString &name, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    /// The colour of text, icon and tint as painted on the theme in force.
    [[nodiscard]] QColor color() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColor();

    InfoChipOptions _options;
    IconView *_icon = nullptr;
    QLabel *_label;
};

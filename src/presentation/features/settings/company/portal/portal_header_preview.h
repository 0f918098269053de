#pragma once

#include <QByteArray>
#include <QColor>
#include <QWidget>

/// A small picture of the portal's header in the chosen colours: the logo (or a home mark in the
/// primary colour), the portal's name line and a button in the accent colour.
class PortalHeaderPreview : public QWidget {
    Q_OBJECT
public:
    explicit PortalHeaderPreview(QWidget *parent = nullptr);

    void setLook(const QColor &primary, const QColor &accent, const QColor &background,
        const QByteArray &logo);
    /// The caption above the title, the title and the text of the sample button.
    void setTexts(const QString &caption, const QString &title, const QString &button);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _primary;
    QColor _accent;
    QColor _background;
    QImage _logo;
    QString _caption;
    QString _title;
    QString _button;
};

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>

/// A square tile of one icon, checkable: outlined, or tinted with its colour while checked (the
/// icon in the colour on a light wash of it).
class TintedIconTile : public QAbstractButton {
    Q_OBJECT
public:
    explicit TintedIconTile(QString glyph, QWidget *parent = nullptr);

    [[nodiscard]] const QString &glyph() const { return _glyph; }
    void setTint(const QColor &tint);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString _glyph;
    QColor _tint;
};

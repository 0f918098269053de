#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QString>

class TvNetworkImage;

/// The company's logo in a circle with a camera badge; pressing it picks a new one. Shows the
/// picked bytes, else the stored logo, else the company icon.
class CompanyLogoAvatar : public QAbstractButton {
    Q_OBJECT
public:
    explicit CompanyLogoAvatar(QWidget *parent = nullptr);

    void setLogo(const QByteArray &pickedBytes, const QString &storedUrl);
    [[nodiscard]] bool showsPickedBytes() const { return !_picked.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap _picked;
    QString _url;
    TvNetworkImage *_stored = nullptr;
};

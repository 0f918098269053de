#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <optional>

class CompanyAvatar;

/// The company's round logo in the setup wizard: a newly picked logo first, else the stored
/// one, else a business icon on the primary container colour.
class SetupLogoAvatar : public QWidget {
    Q_OBJECT
public:
    explicit SetupLogoAvatar(int radius, QWidget *parent = nullptr);

    void setLogo(const std::optional<QByteArray> &bytes, const QString &storedUrl);
    [[nodiscard]] bool showsPickedLogo() const { return !_picked.isNull(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int _radius;
    QImage _picked;
    CompanyAvatar *_stored = nullptr;
};

#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

class AppLocalizations;
class QVBoxLayout;

/// What the review page shows of the wizard's fields.
struct SetupReview {
    QString name;
    QString tradeName;
    QString description;
    std::optional<QString> phone;
    std::optional<QString> whatsapp; // shown only while the company uses WhatsApp
    bool usesWhatsApp = false;
    QString email;
    QString address;
    QString city;
    QString state;
    QString zipCode;
    std::optional<QByteArray> logoBytes;
    QString logoUrl;
};

/// The address, city, state and ZIP code as typed, those not empty, joined with ", "; none when
/// all four are empty.
std::optional<QString> fullSetupAddress(const SetupReview &review);

/// The last page of the four-page wizard: the company as it will be saved.
class SetupReviewPage : public QWidget {
    Q_OBJECT
public:
    explicit SetupReviewPage(const AppLocalizations &l10n, QWidget *parent = nullptr);

    void showReview(const SetupReview &review);

private:
    void showPublicProfilePreview();

    QVBoxLayout *_card;
    SetupReview _review;
};

#pragma once

#include "ui/modal_overlay.h"

#include <QByteArray>
#include <QString>

#include <optional>

class AppLocalizations;

/// What the company has typed so far, as the public profile preview shows it.
struct CompanyPreviewInput {
    QString name;
    QString tradeName;
    QString description;
    QString email;
    std::optional<QString> phone;
    std::optional<QString> whatsapp;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<QByteArray> logoBytes;
    std::optional<QString> logoUrl;
};

/// The trade name, else the name, else "Your company name".
QString previewDisplayName(const CompanyPreviewInput &input, const AppLocalizations &l10n);
/// Address, city, state and postal code, the missing and empty ones left out, joined by ", ".
QString previewLocationText(const CompanyPreviewInput &input);
/// The widest the dialog may be in a window of the given width.
int previewMaxWidth(int windowWidth);

/// How the company's public profile will look to customers, built only from what was typed;
/// it reads and changes nothing.
class CompanyPreviewDialog : public ui::ModalOverlay {
    Q_OBJECT
public:
    CompanyPreviewDialog(const CompanyPreviewInput &input, QWidget *parent);

    /// Opens the preview over the page and returns when it closes.
    static void show(QWidget *context, const CompanyPreviewInput &input);

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    QWidget *headerImage(const CompanyPreviewInput &input);
    QWidget *body(const CompanyPreviewInput &input);
    QWidget *contactChips(const CompanyPreviewInput &input, QWidget *parent);
};

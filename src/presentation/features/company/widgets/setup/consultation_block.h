#pragma once

#include "presentation/features/company/providers/consultation_choice.h"

#include <QWidget>

#include <functional>
#include <optional>

class AppLocalizations;
class PhoneInputField;
class QLabel;

namespace ui {
class Checkbox;
class Chip;
} // namespace ui

/// The free consultation a first company can ask for: the box, then the phone, the language
/// and the channel of the contact.
class ConsultationBlock : public QWidget {
    Q_OBJECT
public:
    ConsultationBlock(const AppLocalizations &l10n, std::function<bool()> usesWhatsApp,
        QWidget *parent = nullptr);

    [[nodiscard]] bool wantsConsultation() const { return _wants; }
    [[nodiscard]] const std::optional<QString> &phone() const { return _phone; }
    [[nodiscard]] QString effectiveLanguage() const;
    [[nodiscard]] QString effectiveChannel() const;
    /// Follows a change of the country rule.
    void refresh();

    [[nodiscard]] ui::Checkbox *checkbox() const { return _box; }
    [[nodiscard]] PhoneInputField *phoneInput() const { return _phoneInput; }

signals:
    /// The phone changed; the wizard's WhatsApp rule may have turned over.
    void phoneChanged();

private:
    void setWanted(bool wanted);
    void buildDetails();
    void clearDetails();

    QString _catalogueLanguage;
    std::function<bool()> _usesWhatsApp;
    ConsultationChoice _choice;
    bool _wants = false;
    std::optional<QString> _phone;
    ui::Checkbox *_box;
    QWidget *_details = nullptr;
    PhoneInputField *_phoneInput = nullptr;
    QList<ui::Chip *> _languageChips;
    ui::Chip *_callChip = nullptr;
    ui::Chip *_writtenChip = nullptr;
    QLabel *_note = nullptr;
};

#pragma once

#include "data/models/company/facility.h"

#include "state/subscription.h"

#include <QWidget>

#include <optional>

#include <qcoro/qcorotask.h>

class AddressFormSection;
class FormSaveFlow;
class QBoxLayout;
class QLabel;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Switch;
class TextField;
} // namespace ui

/// A new facility, or the one handed over to edit: its name and code, address and coordinates,
/// main and active flags; a saved one also shows its staff and its service areas.
class FacilityFormScreen : public QWidget {
    Q_OBJECT
public:
    FacilityFormScreen(
        state::Scope &scope, std::optional<Facility> facility, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool isEditing() const { return _facility.has_value(); }
    QWidget *buildFacilityInfoCard();
    QWidget *buildAddressCard();
    QWidget *buildStatusCard();
    void renderLocation();
    void renderStatus();
    void arrange();
    void openServiceAreas();
    void submit();
    QCoro::Task<> save();

    state::Scope &_scope;
    std::optional<Facility> _facility;
    ui::TextField *_name = nullptr;
    ui::TextField *_code = nullptr;
    AddressFormSection *_address = nullptr;
    ui::TextField *_addressLine2 = nullptr;
    QWidget *_locationCard = nullptr;
    QBoxLayout *_locationBody = nullptr;
    QWidget *_statusCard = nullptr;
    ui::Switch *_mainSwitch = nullptr;
    QWidget *_activeRow = nullptr;
    ui::Switch *_activeSwitch = nullptr;
    QList<QWidget *> _linkCards;
    QBoxLayout *_columns = nullptr;
    QList<QBoxLayout *> _column;
    std::optional<double> _latitude;
    std::optional<double> _longitude;
    bool _isMain = false;
    bool _isActive = true;
    bool _codeEditedByHand = false;
    FormSaveFlow *_saveFlow = nullptr;
};

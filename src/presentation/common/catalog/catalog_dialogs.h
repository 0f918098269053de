#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

/// Asks "Delete {name}?"; yes only through the Delete button.
QCoro::Task<bool> confirmDelete(QWidget *context, QString name);

/// The fields of a catalog form, built with the dialog's redraw at hand.
using CatalogFormFields = std::function<QList<QWidget *>(std::function<void()> redraw)>;
/// Stores what the form holds; yes lets the dialog close, no keeps it open with what was typed
/// (the save tells its own failure).
using CatalogFormSave = std::function<QCoro::Task<bool>()>;

/// A catalog entry form: its fields one under another, checked only on Save (every number
/// field among them), both buttons off while the save runs. Yes when it was saved.
QCoro::Task<bool> showCatalogForm(
    QWidget *context, CatalogFormFields fields, CatalogFormSave save, QString title);

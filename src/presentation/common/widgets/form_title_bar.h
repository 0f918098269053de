#pragma once

class QString;
class QWidget;

/// The bar above a create or edit form: its title, named `objectName` for tests and styles, and
/// at its right end the trailing widget when one is given (a related-settings menu).
QWidget *formTitleBar(const QString &title, const QString &objectName, QWidget *trailing = nullptr);

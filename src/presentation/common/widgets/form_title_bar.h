#pragma once

class QString;
class QWidget;

/// The bar above a create or edit form: its title, named `objectName` for tests and styles.
QWidget *formTitleBar(const QString &title, const QString &objectName);

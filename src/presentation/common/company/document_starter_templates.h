#pragma once

#include "data/models/quotes/document_template.h"

#include <QList>
#include <QString>

class AppLocalizations;

/// The ready-made document templates of a kind, named in the catalogue's language, each the
/// company's look `base` with the starter's pricing, drawing, quantities, signature line and
/// title; none is stored (each has the empty id), none is the default.
QList<DocumentTemplate> documentStarterTemplates(
    const AppLocalizations &l10n, DocumentTemplateType type, const QuotePdfSettings &base = {});

/// True when a look prints a payment receipt: its document title is the receipt starter's in one
/// of the catalogue's languages, whatever its case.
bool isPaymentReceiptLook(const QuotePdfSettings &settings);

/// The icon of a template's preset group: a handshake for agreements, a case for internal
/// documents, a document for the rest.
QString documentPresetIcon(const QString &presetGroup);

/// The label of a template's preset group.
QString documentPresetGroupLabel(const AppLocalizations &l10n, const QString &presetGroup);

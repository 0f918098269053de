/*
 * Runs a DXF text through a Python child process and turns the JSON it prints into a struct that
 * tests can compare. readDxf writes the text to a temporary file, passes its path to the script as
 * the only argument, and fills DxfReading from the output. The script and readDxf share nothing
 * but the JSON keys, so a key renamed on one side silently falls back to a default on the other. A
 * failed run throws nothing here: exitCode and err carry it, so check exitCode before the other
 * fields.
 */
#pragma once

#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace layout::testing_support {

// What ezdxf, an outside reader, makes of a DXF text: its audit, its entities by layer and type,
// its texts, its header extents and the bounding box of what it draws. ezdxf comes with the
// system's Python (python3-ezdxf), which the tests call by its full path.
struct DxfReading {
    int exitCode = -1;
    QString version;
    // Starts at -1, not 0, so that a run without output cannot pass for an audit without errors.
    int auditErrors = -1;
    QJsonObject entitiesByLayer;
    QStringList texts;
    QStringList layers;
    QJsonArray extMin;
    QJsonArray extMax;
    QJsonArray bboxMin;
    QJsonArray bboxMax;
    int insUnits = -1; // the header's $INSUNITS: 1 inches, 4 millimetres
    double thinnestPolyline = -1; // the least side of any polyline's bounding box; -1 for none
    QString err;

    // An unknown layer or type counts as 0, because a missing JSON key becomes an empty object and
    // then 0. Names must match in case.
    [[nodiscard]] int count(const QString &layer, const QString &type) const
    {
        return entitiesByLayer.value(layer).toObject().value(type).toInt();
    }
};

// Prints once, at the very end, so an exception on the way leaves the output empty and the
// traceback in err.
inline const char *const kReadDxfScript = R"(
import json, sys
import ezdxf
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
layers = {}
texts = []
thinnest = -1
for e in msp:
    kind = layers.setdefault(e.dxf.layer, {})
    kind[e.dxftype()] = kind.get(e.dxftype(), 0) + 1
    if e.dxftype() == 'TEXT':
        texts.append(e.dxf.text)
    if e.dxftype() == 'POLYLINE':
        size = bbox.extents([e]).size
        side = min(size.x, size.y)
        thinnest = side if thinnest < 0 else min(thinnest, side)
box = bbox.extents(msp)
print(json.dumps({
    'version': doc.dxfversion,
    'errors': len(auditor.errors),
    'layers': layers,
    'texts': texts,
    'layerTable': [layer.dxf.name for layer in doc.layers],
    'extmin': list(doc.header['$EXTMIN'])[:2],
    'extmax': list(doc.header['$EXTMAX'])[:2],
    'bboxmin': list(box.extmin)[:2] if box.has_data else [],
    'bboxmax': list(box.extmax)[:2] if box.has_data else [],
    'insunits': doc.header.get('$INSUNITS', 0),
    'thinnest': thinnest,
}))
)";

inline DxfReading readDxf(const QString &dxf)
{
    const testsupport::TemporaryDataFolder folder;
    // Latin-1 cannot carry other characters, so a test for plain ASCII has to look at the QString
    // before it comes here.
    const QString path = folder.write(QStringLiteral("drawing.dxf"), dxf.toLatin1());
    const testsupport::ProgramRun run = testsupport::runProgram(QStringLiteral("/usr/bin/python3"),
        { QStringLiteral("-c"), QString::fromLatin1(kReadDxfScript), path });
    DxfReading reading { .exitCode = run.exitCode, .err = run.err };
    // Empty or broken output parses to an empty object, and the lookups below then give empty
    // values or their -1.
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8()).object();
    reading.version = json.value(QStringLiteral("version")).toString();
    reading.auditErrors = json.value(QStringLiteral("errors")).toInt(-1);
    reading.entitiesByLayer = json.value(QStringLiteral("layers")).toObject();
    for (const QJsonValue &text : json.value(QStringLiteral("texts")).toArray())
        reading.texts.append(text.toString());
    for (const QJsonValue &layer : json.value(QStringLiteral("layerTable")).toArray())
        reading.layers.append(layer.toString());
    reading.extMin = json.value(QStringLiteral("extmin")).toArray();
    reading.extMax = json.value(QStringLiteral("extmax")).toArray();
    // Both box arrays are empty when nothing is drawn, so check their size before indexing.
    reading.bboxMin = json.value(QStringLiteral("bboxmin")).toArray();
    reading.bboxMax = json.value(QStringLiteral("bboxmax")).toArray();
    reading.insUnits = json.value(QStringLiteral("insunits")).toInt(-1);
    reading.thinnestPolyline = json.value(QStringLiteral("thinnest")).toDouble(-1);
    return reading;
}

} // namespace layout::testing_support

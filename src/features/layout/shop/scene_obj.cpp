/*
 * Turns a kitchen scene into two linked texts, a Wavefront model and its material library, and
 * returns them without saving anything. sceneObj settles the door colour and the unit, then passes
 * walls, floor and boxes in turn to one ObjText, which scales the vertices and keeps the running
 * vertex count that the faces depend on. The two texts meet only through names: the materials
 * chosen for objects must be spelt as in materialLibrary, and the library's file name goes into
 * the model's header.
 */
#include "features/layout/shop/scene_obj.h"

#include "core/theme/hex_color.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/four_decimals.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Height in inches given to each wall. It is scaled with the other vertices on writing, so a
// metric model has 2438.4.
constexpr double kSceneWallIn = 96;

// Each name returned here needs its newmtl entry in materialLibrary. A part without a case of its
// own takes the door colour.
QString materialOf(const SceneBox &box)
{
    switch (box.part) {
    case ScenePart::counter:
        return u"counter"_s;
    case ScenePart::toeKick:
        return u"toe_kick"_s;
    case ScenePart::appliance:
        return applianceFinish(box);
    case ScenePart::window:
        return u"glass"_s;
    case ScenePart::door:
        return u"doorway"_s;
    default:
        return u"door"_s;
    }
}

// Joins the part's text form after its first dot, the number and a tag: form "a.b", number 3 and
// sku B30 give b_3_B30. The number keeps names apart when parts and tags repeat.
QString nameOf(const SceneBox &box, int number, const QHash<QString, BoxSpec> &specs)
{
    QString name = textForm(box.part).section(u'.', 1) + u'_' + QString::number(number);
    if (!box.placement)
        return name;
    const BoxPlacement &placement = *box.placement;
    // An id absent from specs is treated like an empty sku, so the tag falls back to the
    // placement's kind.
    const auto spec = specs.constFind(placement.catalogItemId);
    const QString sku = spec == specs.cend() ? QString() : spec->sku;
    const QString tag = placement.appliance ? *placement.appliance
        : sku.isEmpty()                     ? placement.kind
                                            : sku;
    return name + u'_' + tag;
}

// A vertex in the file's unit: `scale` per inch (25.4 for millimetres).
QString vertexLine(Vec3 v, double scale)
{
    return u"v "_s + fourDecimals(v.x * scale) + u' ' + fourDecimals(v.y * scale) + u' '
        + fourDecimals(v.z * scale) + u'\n';
}

// The OBJ text, object by object, with vertex numbers counted over the whole file.
class ObjText {
public:
    explicit ObjText(double scale)
        : _scale(scale)
    { }

    void object(const QString &name, const QString &material, const QList<Vec3> &vertices,
        const QList<QList<int>> &faces)
    {
        // Names can carry catalogue text, so other characters become underscores: "B 30/L" is
        // written B_30_L. The material name is written as given.
        static const QRegularExpression unsafe(u"[^A-Za-z0-9_-]"_s);
        text += u"o "_s + QString(name).replace(unsafe, u"_"_s) + u'\n';
        text += u"usemtl "_s + material + u'\n';
        for (const Vec3 &v : vertices)
            text += vertexLine(v, _scale);
        for (const QList<int> &face : faces) {
            QStringList numbers;
            // Faces come numbered from 1 within their own object, while OBJ counts over the file:
            // after one wall of 4 vertices, the floor's 1 2 3 4 becomes 5 6 7 8.
            for (const int n : face)
                numbers.append(QString::number(n + _written));
            text += u"f "_s + numbers.join(u' ') + u'\n';
        }
        // Counted only after the faces are written, since their offset is the vertices of earlier
        // objects.
        _written += int(vertices.size());
    }

    // The caller assigns the header here before the first object; assigning later would drop
    // vertices that _written still counts.
    QString text;

private:
    double _scale;
    int _written = 0;
};

QString colourLine(const QColor &colour)
{
    return u"Kd "_s + fourDecimals(colour.red() / 255.0) + u' '
        + fourDecimals(colour.green() / 255.0) + u' ' + fourDecimals(colour.blue() / 255.0) + u'\n';
}

QString materialLibrary(const QColor &door)
{
    const QList<std::pair<QString, QColor>> materials { { u"door"_s, door },
        { u"counter"_s, QColor(0xE2DCD0) }, { u"toe_kick"_s, QColor(0x3B3833) },
        { u"steel"_s, QColor(0xB9BDC1) }, { u"cooktop"_s, QColor(0x34363A) },
        { u"porcelain"_s, QColor(0xF4F2EC) }, { u"glass"_s, QColor(0xBFDCEF) },
        { u"doorway"_s, QColor(0x6E6559) }, { u"wall"_s, QColor(0xF7F4EF) },
        { u"floor"_s, QColor(0xE6DCCB) } };
    QString mtl = u"# Materials of the kitchen 3D model, Torvanel\n"_s;
    for (const auto &[name, colour] : materials) {
        mtl += u"newmtl "_s + name + u'\n' + colourLine(colour);
        mtl += name == u"glass"_s ? u"d 0.4\n"_s : u"d 1.0\n"_s;
        mtl += u"illum 1\n\n"_s;
    }
    return mtl;
}

} // namespace

SceneFiles sceneObj(const KitchenScene &scene, const std::optional<QColor> &doorColor,
    const QString &mtlFileName, const QHash<QString, BoxSpec> &specs)
{
    // The caller's colour wins, then the document's if it parses, then a fixed default.
    const QColor door
        = doorColor.value_or(parseHexColor(scene.doc().doorColorHex()).value_or(QColor(0xF1ECE2)));
    // A metric shop's model is written in millimetres, which its other files speak too.
    const ShopUnits &units = ShopUnits::current();
    ObjText obj(units.metric ? 25.4 : 1);
    obj.text = u"# Kitchen 3D model, Torvanel\n# Units: "_s
        + (units.metric ? u"millimetres"_s : u"inches"_s)
        + u". Y is up; X and Z are the plan (Z grows toward the bottom of the plan).\n"_s
        + u"mtllib "_s + mtlFileName + u'\n';
    const Vec3 up { 0, kSceneWallIn, 0 };
    for (qsizetype i = 0; i < scene.walls().size(); ++i) {
        const SceneWall &wall = scene.walls()[i];
        obj.object(u"wall_"_s + QString::number(i + 1), u"wall"_s,
            { wall.a, wall.b, wall.b + up, wall.a + up }, { { 1, 2, 3, 4 } });
    }
    const QRectF &floor = scene.floor();
    // The plan's top and bottom become Z, and this corner order turns the face upward.
    obj.object(u"floor"_s, u"floor"_s,
        { { floor.left(), 0, floor.top() }, { floor.left(), 0, floor.bottom() },
            { floor.right(), 0, floor.bottom() }, { floor.right(), 0, floor.top() } },
        { { 1, 2, 3, 4 } });
    for (qsizetype j = 0; j < scene.boxes().size(); ++j) {
        const SceneBox &box = scene.boxes()[j];
        const Vec3 a = box.min;
        const Vec3 b = box.max;
        // A block without a size in one of its directions is nothing to build: it is left out,
        // and the others keep their numbers.
        if (units.cutsToNothing(b.x - a.x) || units.cutsToNothing(b.y - a.y)
            || units.cutsToNothing(b.z - a.z))
            continue;
        // Corners 1 to 4 lie at the least Z and 5 to 8 behind them at the greatest, in the same
        // order. Each face lists its corners so that its normal points out of the box; reordering
        // either list would turn faces inward.
        obj.object(nameOf(box, int(j + 1), specs), materialOf(box),
            { { a.x, a.y, a.z }, { b.x, a.y, a.z }, { b.x, b.y, a.z }, { a.x, b.y, a.z },
                { a.x, a.y, b.z }, { b.x, a.y, b.z }, { b.x, b.y, b.z }, { a.x, b.y, b.z } },
            { { 1, 4, 3, 2 }, { 5, 6, 7, 8 }, { 1, 2, 6, 5 }, { 4, 8, 7, 3 }, { 1, 5, 8, 4 },
                { 2, 3, 7, 6 } });
    }
    // Both members are QString, so a swapped order would still compile: the library comes first.
    return { materialLibrary(door), obj.text };
}

} // namespace layout

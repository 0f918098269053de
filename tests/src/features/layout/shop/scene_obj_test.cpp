/*
 * Checks the text that `sceneObj` writes for a kitchen scene in two ways. One test saves the model
 * and its material library to a folder, has `assimp info` read them, and compares the mesh and
 * face counts, materials and bounds with those of the scene's own boxes. The other needs no
 * outside program: it looks for exact lines in the two texts, to fix vertex numbering, object
 * names and colours.
 */
#include "features/layout/shop/scene_obj.h"

#include "kitchen_fixtures.h"
#include "support/outside_program.h"
#include "support/temporary_data_folder.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// What `assimp info` reads of a model written with its material library beside it.
struct ModelReading {
    // Stays -1 until a run fills it in, so an unfilled reading can't pass for success.
    int exitCode = -1;
    int meshes = 0;
    int faces = 0;
    QStringList materials;
    // Empty when the point wasn't found in the output; otherwise x, y, z.
    QList<double> least;
    QList<double> greatest;
};

// `name` goes into the pattern unescaped, so it must hold no special regex characters. The result
// is empty when nothing matches, so callers check its size before indexing.
QList<double> pointOf(const QString &out, const QString &name)
{
    const auto match
        = QRegularExpression(name + uR"(\s+\(([-\d.e]+) ([-\d.e]+) ([-\d.e]+)\))"_s).match(out);
    if (!match.hasMatch())
        return {};
    return { match.captured(1).toDouble(), match.captured(2).toDouble(),
        match.captured(3).toDouble() };
}

// The library is saved as kitchen.mtl beside the model, so callers must give `sceneObj` that same
// name, or the model's reference to it leads nowhere.
ModelReading readModel(const SceneFiles &files)
{
    const testsupport::TemporaryDataFolder folder;
    folder.write(u"kitchen.mtl"_s, files.mtl.toUtf8());
    const QString obj = folder.write(u"kitchen.obj"_s, files.obj.toUtf8());
    const testsupport::ProgramRun run = testsupport::runProgram(u"assimp"_s, { u"info"_s, obj });
    ModelReading reading { .exitCode = run.exitCode };
    // A missing line leaves an empty capture, which `toInt` turns into 0.
    reading.meshes
        = QRegularExpression(uR"(\nMeshes:\s+(\d+))"_s).match(run.out).captured(1).toInt();
    reading.faces = QRegularExpression(uR"(\nFaces:\s+(\d+))"_s).match(run.out).captured(1).toInt();
    auto names = QRegularExpression(uR"(\n\s+'([^']+)' \(prop\))"_s).globalMatch(run.out);
    while (names.hasNext())
        reading.materials.append(names.next().captured(1));
    reading.least = pointOf(run.out, u"Minimum point"_s);
    reading.greatest = pointOf(run.out, u"Maximum point"_s);
    return reading;
}

TEST(SceneObj, AssimpReadsTheKitchen)
{
    const Kitchen kitchen = lKitchen();
    const KitchenScene scene = KitchenScene::fromDoc(kitchen.doc);
    const ModelReading reading
        = readModel(sceneObj(scene, std::nullopt, u"kitchen.mtl"_s, kitchen.specs));
    ASSERT_EQ(reading.exitCode, 0);
    const int boxes = int(scene.boxes().size());
    // Two walls and one floor are a mesh each, and so is each box. With 10 boxes that is 13 meshes
    // and 2 * 3 + 12 * 10 = 126 triangles.
    EXPECT_EQ(reading.meshes, 2 + 1 + boxes);
    EXPECT_EQ(reading.faces, 2 * (2 + 1) + 12 * boxes); // every quadrilateral read as two triangles
    for (const QString &material :
        { u"door"_s, u"counter"_s, u"toe_kick"_s, u"steel"_s, u"wall"_s, u"floor"_s, u"glass"_s })
        EXPECT_TRUE(reading.materials.contains(material)) << material.toStdString();
    // The floor is a plan rectangle, so its top and bottom are z. Boxes may widen x and z below,
    // but not y: the model must span exactly 0 to 96 in height.
    double least[3] { scene.floor().left(), 0, scene.floor().top() };
    double greatest[3] { scene.floor().right(), 96, scene.floor().bottom() };
    for (const SceneBox &box : scene.boxes()) {
        least[0] = std::min(least[0], box.min.x);
        least[2] = std::min(least[2], box.min.z);
        greatest[0] = std::max(greatest[0], box.max.x);
        greatest[2] = std::max(greatest[2], box.max.z);
    }
    ASSERT_EQ(reading.least.size(), 3);
    ASSERT_EQ(reading.greatest.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(reading.least[i], least[i], 1e-3) << i;
        EXPECT_NEAR(reading.greatest[i], greatest[i], 1e-3) << i;
    }
}

TEST(SceneObj, NumbersNamesAndColours)
{
    const BoxPlacement box = baseBox(u"b"_s, u"a"_s, 0);
    const LayoutDocument doc(
        LayoutDocument::Fields { .walls = { wallOf(u"a"_s, 120), wallOf(u"b"_s, 96) },
            .placements = { box },
            .doorColorHex = u"#336699"_s });
    const KitchenScene scene = KitchenScene::fromDoc(doc);
    const SceneFiles files = sceneObj(
        scene, std::nullopt, u"k.mtl"_s, { { u"item-b"_s, BoxSpec { .sku = u"B 24/R"_s } } });
    EXPECT_TRUE(files.obj.startsWith(u"# Kitchen 3D model, Torvanel\n"_s));
    EXPECT_TRUE(files.obj.contains(u"\nmtllib k.mtl\n"_s));
    // Two walls take vertices 1 to 8, the floor 9 to 12; the first box starts at 13.
    EXPECT_TRUE(files.obj.contains(u"\nf 13 16 15 14\n"_s));
    // The space and slash of "B 24/R" become underscores. The one placement gives two numbered
    // boxes, toe kick first.
    EXPECT_TRUE(files.obj.contains(u"\no toeKick_1_B_24_R\nusemtl toe_kick\n"_s));
    EXPECT_TRUE(files.obj.contains(u"\no cabinet_2_B_24_R\nusemtl door\n"_s));
    // Each channel is divided by 255: 0x33 is 51, and 51 / 255 = 0.2.
    EXPECT_TRUE(files.mtl.contains(u"newmtl door\nKd 0.2000 0.4000 0.6000\nd 1.0\nillum 1\n\n"_s));
    EXPECT_TRUE(files.mtl.contains(u"newmtl glass\nKd 0.7490 0.8627 0.9373\nd 0.4\n"_s));
    EXPECT_EQ(files.mtl.count(u"newmtl "_s), 10);

    // A colour handed in wins over the document's #336699, and without a spec the object's name
    // ends in "base".
    const SceneFiles handed = sceneObj(scene, QColor(255, 0, 0), u"k.mtl"_s, {});
    EXPECT_TRUE(handed.mtl.contains(u"newmtl door\nKd 1.0000 0.0000 0.0000\n"_s));
    EXPECT_TRUE(handed.obj.contains(u"\no cabinet_2_base\n"_s));
    // The document refuses a malformed colour, so without one the default finish applies.
    const LayoutDocument plain = doc.withLook(std::nullopt, std::nullopt);
    EXPECT_TRUE(sceneObj(KitchenScene::fromDoc(plain), std::nullopt, u"k.mtl"_s, {})
                    .mtl.contains(u"newmtl door\nKd 0.9451 0.9255 0.8863\n"_s));
}

} // namespace
} // namespace layout::testing_support

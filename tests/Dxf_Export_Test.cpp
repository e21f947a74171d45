/*
 * Exports the running app's current drawing through Export_DXF::file and checks the text it gets.
 * The text is cut into pairs of lines, a code and its value; a section is then picked out by name,
 * and the values under one code are compared in document order. The handle counter outlives a
 * single export, so expected handles depend on how many exports the same test made before.
 */
#include "Actions/export/Export_DXF.h"
#include "Data/Drawing.h"
#include "Data/elements/Door.h"
#include "Data/elements/Stairs.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "Data/elements/Window.h"
#include "support/Running_App.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Group {
    QString code, value;
};

/// The code lines keep their spaces, so the fixed text can be told from the rest.
std::vector<Group> groups(const QString& text) {
    const QStringList lines = text.split('\n');
    std::vector<Group> found;
    // The text ends with a newline, so split() leaves one empty string at the end; the i + 1 test
    // drops it instead of pairing it.
    for (int i = 0; i + 1 < lines.size(); i += 2)
        found.push_back({lines[i], lines[i + 1]});
    return found;
}

/// The groups from the start of the section of that name to its end.
std::vector<Group> section(const std::vector<Group>& all, const QString& name) {
    auto start = std::ranges::find_if(all, [&](const Group& g) { return g.code.trimmed() == "2" && g.value == name; });
    const auto end = std::find_if(start, all.end(), [](const Group& g) { return g.value == "ENDSEC"; });
    // Both edge groups are left out: the name would otherwise appear among the values of code 2,
    // and ENDSEC among those of code 0.
    return {start + 1, end};
}

QStringList values(const std::vector<Group>& groups, const QString& code) {
    QStringList found;
    for (const auto& [own_code, value] : groups)
        if (own_code.trimmed() == code)
            found << value;
    return found;
}

class Dxf_Export : public Running_App {
protected:
    static Drawing& plan() { return *Drawing::current_drawing; }
    static QString document() { return QString::fromLatin1(Export_DXF::file(plan()).value()); }
};

TEST_F(Dxf_Export, EmptyDrawingIsTheFixedTextTheArrowheadAndTheFrame) {
    const QString stars(38, '*');
    const QString text = document();
    EXPECT_TRUE(
        text.startsWith("999\n" + stars + "HEADERS" + stars +
                        "\n  0\nSECTION\n 2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"
                        "  9\n$HANDSEED\n 5\n5C\n 0\nENDSEC\n 999\n" +
                        stars + "TABLES" + stars + "\n  0\nSECTION\n 2\nTABLES\n 0\nTABLE\n 2\nVPORT\n70\n    1\n"))
        << "the version, the code page, and the next free handle, above the fixed ones";
    EXPECT_TRUE(text.contains(" 6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC\n999\n" + stars + "BLOCKS" + stars + "\n  0\n"));
    EXPECT_TRUE(text.contains("\n0\nENDSEC\n999\n" + stars + "ENTITIES" + stars + "\n0\nSECTION\n2\nENTITIES\n"));
    EXPECT_TRUE(text.endsWith("0\nENDSEC\n0\nEOF\n"));
    EXPECT_FALSE(text.contains('\r'));

    const auto all = groups(text);
    const auto blocks = section(all, "BLOCKS");
    EXPECT_THAT(values(blocks, "2"), ElementsAre("$MODEL_SPACE", "$PAPER_SPACE", "ARROWHEAD"));
    // The two fixed handles come first, then the counted ones, which step by two in decimal
    // digits: 8 is followed by 10, not by A.
    EXPECT_THAT(values(blocks, "5"), ElementsAre("21", "5B", "2", "4", "6", "8"));
    const auto entities = section(all, "ENTITIES");
    EXPECT_THAT(values(entities, "0"), ElementsAre("LINE", "LINE", "LINE", "LINE"));
    EXPECT_THAT(values(entities, "5"), ElementsAre("10", "12", "14", "16"));
    // The frame reaches a full page width and height to either side of the origin. Its lines run
    // from (-2048, -1536) to (2048, -1536), then along y 1536, then up x -2048 and up x 2048.
    EXPECT_THAT(values(entities, "10"), ElementsAre("-2048", "-2048", "-2048", "2048"));
    EXPECT_THAT(values(entities, "21"), ElementsAre("-1536", "1536", "1536", "1536"));

    EXPECT_THAT(values(section(groups(document()), "BLOCKS"), "5"), ElementsAre("21", "5B", "20", "22", "24", "26"))
        << "a second export goes on counting";
    prefs().PAGE_WIDTH = 4096;
    prefs().PAGE_HEIGHT = 3072;
    const auto large = section(groups(document()), "ENTITIES");
    EXPECT_THAT(values(large, "11"), ElementsAre("4096", "4096", "-4096", "4096"));
    EXPECT_THAT(values(large, "20"), ElementsAre("-3072", "3072", "-3072", "-3072"));
}

TEST_F(Dxf_Export, BlocksComeFirstThenWallsThenOpeningsThenTheRest) {
    // The order of adding differs from the order expected, so a plain walk through the drawing
    // would fail here.
    plan().add<Text>({0, 300}, {10, 300}).set_text("Hall");
    plan().add<Door>({100, 0}, {110, 0});
    plan().add<Wall>({0, 0}, {400, 0});
    plan().add<Window>({200, 0}, {210, 0});
    const auto all = groups(document());

    const auto blocks = section(all, "BLOCKS");
    const QStringList names = values(blocks, "2");
    // Three fixed blocks and one each for the door and the window. The check must stop the test,
    // as names[3] and names[4] are read next.
    ASSERT_EQ(names.size(), 5);
    EXPECT_TRUE(names[3].startsWith("Block_") && names[4].startsWith("Block_"));
    EXPECT_THAT(names.filter("Door"), IsEmpty()) << "the element's name stays out of the text";

    const auto entities = section(all, "ENTITIES");
    QStringList types = values(entities, "0");
    EXPECT_THAT(types.mid(4), ElementsAre("LINE", "LINE", "LINE", "LINE", "INSERT", "INSERT", "TEXT"));
    EXPECT_EQ(values(entities, "2"), names.mid(3)) << "each insert names the block that its door wrote";

    const QStringList handles = values(all, "5");
    // handles[0] is the seed from the header, the next two are fixed, and the counted ones start
    // at index 3.
    ASSERT_THAT(handles.mid(1, 2), ElementsAre("21", "5B"));
    int last = 0;
    for (const QString& handle : handles.mid(3)) {
        EXPECT_GT(handle.toInt(), last) << "handles grow along the document";
        last = handle.toInt();
    }
    // Readers take handles as hexadecimal.
    const int seed = handles[0].toInt(nullptr, 16);
    // The counted handle is decimal, so its digits are read again as hexadecimal: a last handle of
    // 60 counts as 0x60, which is 96.
    EXPECT_GT(seed, QString::number(last).toInt(nullptr, 16)) << "the header names a handle that is free";
    EXPECT_GT(seed, 0x5B) << "above the fixed ones too";
}

TEST_F(Dxf_Export, ADocumentPastItsBoundIsNone) {
    plan().add<Wall>({0, 0}, {400, 0});
    // This export only measures. The 100 bytes either way outweigh the growth of the handles, so
    // the two bounds fall on known sides of the document's size.
    const qsizetype whole = Export_DXF::file(plan()).value().size();
    EXPECT_TRUE(Export_DXF::file(plan(), whole + 100)) << "the handles of a second document take a few more digits";
    EXPECT_FALSE(Export_DXF::file(plan(), whole - 100));
    // A flight corner to corner of the largest square a file may hold: 117,851 treads, 26 MB.
    plan().add<Stairs>({-1'000'000, -1'000'000}, {1'000'000, 1'000'000});
    EXPECT_FALSE(Export_DXF::file(plan(), 1 << 20));
}

} // namespace

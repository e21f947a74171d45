// What other programs make of the exports: a DXF reader that audits the document, and a PDF reader and renderer.
// A missing program fails the test.
#include "Actions/export/Export_DXF.h"
#include "Actions/export/URLRequestWrapper.h"
#include "Data/Drawing.h"
#include "Data/elements/Circle.h"
#include "Data/elements/Custom_Symbol.h"
#include "Data/elements/Dashed_Line.h"
#include "Data/elements/Dimension_Line.h"
#include "Data/elements/Door.h"
#include "Data/elements/Furniture.h"
#include "Data/elements/Quarter_Arc.h"
#include "Data/elements/Stairs.h"
#include "Data/elements/Text.h"
#include "Data/elements/Wall.h"
#include "Data/elements/Window.h"
#include "Interface/boxes/Entry_Boxes.h"
#include "Interface/prefs/Standard_Setup.h"
#include "support/Running_App.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

using testing::ElementsAre;

// With python3 -c, sys.argv[0] is "-c", so the drawing's path is argv[1]. The number of entities
// is read before the audit, because the audit may delete some; "lost" is the difference
// afterwards, while "counts" holds what survived.
constexpr auto AUDIT = R"(
import json, sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
read = len(doc.modelspace())
auditor = doc.audit()
counts = {}
for entity in doc.modelspace():
    counts[entity.dxftype()] = counts.get(entity.dxftype(), 0) + 1
in_blocks = {}
for block in doc.blocks:
    for entity in block:
        in_blocks[entity.dxftype()] = in_blocks.get(entity.dxftype(), 0) + 1
print(json.dumps({
    "errors": [str(error.message) for error in auditor.errors],
    "fixes": [str(fix.message) for fix in auditor.fixes],
    "lost": read - len(doc.modelspace()),
    "counts": counts,
    "in_blocks": in_blocks,
    "unknown_blocks": [i.dxf.name for i in doc.modelspace().query("INSERT") if i.dxf.name not in doc.blocks],
}))
)";

/// Standard output; a program that cannot start or ends in failure fails the test.
QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // False both when the program never started and when two minutes pass. The checks are EXPECT
    // and not ASSERT, since this function returns a value, so callers go on with whatever output
    // there is, perhaps none.
    const bool ended = process.waitForFinished(120'000);
    EXPECT_TRUE(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ": " << process.errorString().toStdString() << '\n'
        << process.readAllStandardError().toStdString();
    // QProcess gathers both channels while it waits, so a long output cannot stall the program on
    // a full pipe.
    return process.readAllStandardOutput();
}

// Each test gets its own instance and so its own empty folder, through which files pass to the
// outside programs and back.
class Export_Tools : public Running_App {
protected:
    // Looked up anew on each call, so it follows the current drawing if that is replaced; there
    // must be one.
    static Drawing& plan() { return *Drawing::current_drawing; }
    QString path(const QString& name) const { return folder_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const {
        // The file is closed, and so flushed, when this object goes out of scope, before a program
        // is started on it. A failed ASSERT leaves only this method, and the calling test goes on.
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    /// Every kind of element, every door, window and catalogue glyph, some with labels and arrows.
    static int add_every_kind() {
        Drawing& d = plan();
        d.add<Wall>({-600, -300}, {600, -300}).label_status = Label_Status::LABEL_ON;
        d.add<Wall>({600, -300}, {600, 300});
        int symbols = 0;
        // The type is not an argument of add(), so the preference is set before each door. The
        // four doors start at x = -500, -380, -260 and -140, all on the upper wall.
        for (int kind = 0; kind < 4; ++kind, ++symbols) {
            prefs().default_door_type = kind;
            d.add<Door>({-500 + 120 * kind, -300}, {-490 + 120 * kind, -300});
        }
        // These stand on the right-hand wall, from y = -250 for the first to 200 for the sixth,
        // inside its span of -300 to 300.
        for (int kind = 0; kind < 6; ++kind, ++symbols) {
            prefs().default_window_type = kind;
            d.add<Window>({600, -250 + 90 * kind}, {600, -240 + 90 * kind});
        }
        int column = 0;
        for (const Catalogue::Group& group : Catalogue::groups())
            for (const Catalogue::Kind& kind : group.kinds) {
                // A grid of 15 to a row: symbol 67, the last of 68, falls in column 7 of row 4, at
                // (-60, 120).
                auto& symbol = d.add<Furniture>({-550 + 70 * (column % 15), -200 + 80 * (column / 15)}, {0, 0});
                symbol.change_type(kind.code);
                // The angle differs for each symbol, from 0 for the first to 469 for the last, so
                // blocks are also inserted turned.
                symbol.adjust_angle(column * 7);
                ++column, ++symbols;
            }
        // Switched on only for the plain and the dashed line, then off again. The expected number
        // of INSERT entities counts two arrows for each of these lines, so an element moved into
        // or out of this stretch may change that sum.
        prefs().HAS_S_ARROW = prefs().HAS_E_ARROW = true;
        d.add<Line>({-600, 350}, {-300, 350}).label_status = Label_Status::LABEL_ON;
        d.add<Dashed_Line>({-600, 380}, {-300, 420});
        prefs().HAS_S_ARROW = prefs().HAS_E_ARROW = false;
        d.add<Dimension_Line>({-250, 350}, {0, 350}).label_status = Label_Status::LABEL_ON;
        d.add<Stairs>({50, 350}, {250, 350}).label_status = Label_Status::LABEL_ON;
        d.add<Circle>({350, 400}, {400, 400});
        d.add<Quarter_Arc>({450, 350}, {550, 450});
        d.add<Text>({-500, 500}, {-490, 500}).set_text("Küche\nzwei Zeilen");
        // One path with a move, a line, a curve and a circle, used for both the freehand element
        // and the custom symbol.
        const Draw_Path::Path path{{Draw_Path::WIDE_MOVE_TO, {}, {0, 0}},
                                   {Draw_Path::WIDE_LINE_TO, {}, {40, 10}},
                                   {Draw_Path::CURVE_TO, {60, 0}, {80, 30}},
                                   {Draw_Path::CIRCLE, {0, 8}, {20, 20}}};
        d.add<Freehand>({}, {}).free_init(path);
        auto& custom = d.add<Custom_Symbol>({}, {1, 0});
        custom.custom_symbol_init(path);
        custom.set_position({200, 500});
        // Doors, windows and furniture only: 4 + 6 + 68 = 78. The freehand path and the custom
        // symbol are not in it.
        return symbols;
    }

    /// Chooses the format and sheet on the preferences screen and exports; gives the uploaded file.
    QByteArray export_file(const QString& format_radio, const QString& sheet_radio) {
        tap(toolbar().prefs_button);
        tap_text(sheet_radio);
        tap_text(format_radio);
        tap_text("EXPORT");
        Email_Input_Panel::email_input_panel->input.set_text("ann@example.com");
        tap(Email_Input_Panel::email_input_panel->ok_button);
        // Without this wait the upload would not have been made when its body is read below.
        wait(1ms); // the export's work waits for the clock's next tick
        tap_text("DONE");
        // The latest upload, so a test may export several times and get its own file each time.
        const QByteArray& body = web.to(URLRequestWrapper::UPLOAD_PATH).back()->request.body;
        const QByteArray start = "Content-Type: application/octet-stream\r\n\r\n";
        const qsizetype from = body.indexOf(start) + start.size();
        // The search runs from the end because a PDF or PNG is binary and may itself hold these
        // bytes; the last match is the one before the closing boundary.
        return body.mid(from, body.lastIndexOf("\r\n\r\n--") - from);
    }

    /// What the reader makes of the current drawing's DXF, after checking that it kept all and found no fault.
    QJsonObject audited() {
        write("plan.dxf", Export_DXF::file(plan()).value());
        const QJsonObject report =
            QJsonDocument::fromJson(run("/usr/bin/python3", {"-c", AUDIT, path("plan.dxf")})).object();
        // This catches a script that failed or printed no JSON. Missing keys read as empty arrays
        // and zero, so all the checks below would pass on an empty report.
        EXPECT_FALSE(report.isEmpty());
        EXPECT_EQ(report["errors"].toArray(), QJsonArray());
        EXPECT_EQ(report["unknown_blocks"].toArray(), QJsonArray());
        EXPECT_EQ(report["lost"].toInt(), 0) << "no entity is dropped for a handle that another one has";
        for (const QJsonValue fix : report["fixes"].toArray())
            EXPECT_TRUE(fix.toString().startsWith("Deleted SEQEND"))
                << fix.toString().toStdString()
                << "; the reader renews the end marks of the polylines in blocks in any file of this version, its own";
        return report;
    }

    // The folder and its files are removed when the fixture is destroyed.
    QTemporaryDir folder_;
};

TEST_F(Export_Tools, DxfOfEveryKindOpensAndAuditsClean) {
    const int symbols = add_every_kind();
    ASSERT_EQ(symbols, 4 + 6 + 68);
    const QJsonObject report = audited();
    const QJsonObject counts = report["counts"].toObject();
    // 78 symbols and 7 arrows make 85 insertions. A new element in add_every_kind() that is
    // written as a block must be added to this sum.
    EXPECT_EQ(counts["INSERT"].toInt(), symbols + 2 + 2 + 2 + 1)
        << "the symbols, and the arrows of two lines, the dimension line and the stairs";
    for (const char* type : {"LINE", "TEXT", "CIRCLE", "POLYLINE"})
        EXPECT_GT(counts[type].toInt(), 0) << type;
    const QJsonObject in_blocks = report["in_blocks"].toObject();
    for (const char* type : {"LINE", "ARC", "CIRCLE", "POLYLINE", "TEXT"})
        EXPECT_GT(in_blocks[type].toInt(), 0) << type;
}

TEST_F(Export_Tools, DxfOfASmallDrawingKeepsItsEntitiesWithoutHandles) {
    // Few handles are taken, so a reader's own would soon reach the fixed ones.
    for (int i = 0; i < 12; ++i)
        plan().add<Circle>({-500 + 80 * i, 0}, {-470 + 80 * i, 0});
    // "lost" compares two counts that are both taken after loading, so a circle dropped while the
    // file is being read would show only in this number.
    EXPECT_EQ(audited()["counts"].toObject()["CIRCLE"].toInt(), 12);
}

TEST_F(Export_Tools, DxfTextReadsBackAsTyped) {
    // Outside ASCII, in the code page that the header names or as \U+; and what readers take for their own codes.
    const QStringList labels{"Küche 3½ × 4 m",
                             "Salón 20º",
                             "24 m²",
                             "Łódź → € 5 – “so”",
                             "Exit 🚪",
                             "%%c",
                             "Ø %%D and %%p",
                             "100%%",
                             "%%%c 50% %%x",
                             "^J",
                             "a^b^^c",
                             "\\U+0041",
                             "\\u+0041 \\M+1A2B3",
                             "a\\Pb",
                             "{\\fArial;x}",
                             "\\{x\\} \\\\ C:\\Users"};
    // The rows lie 30 apart, from y = -200 to 250. Their order matters, as the texts read back are
    // compared with the list position by position.
    for (int i = 0; i < labels.size(); ++i)
        plan().add<Text>({-300, -200 + 30 * i}, {-290, -200 + 30 * i}).set_text(labels[i]);
    const QByteArray file = export_file("DXF", "Standard");
    write("plan.dxf", file);
    constexpr auto READ_TEXT = R"(
import json, sys, ezdxf.recover
doc, auditor = ezdxf.recover.readfile(sys.argv[1])
print(json.dumps([text.plain_text() for text in doc.modelspace().query("TEXT")]))
)";
    // If the script fails, its output is empty and so is this list, which then cannot match the
    // labels.
    QStringList shown;
    for (const QJsonValue text :
         QJsonDocument::fromJson(run("/usr/bin/python3", {"-c", READ_TEXT, path("plan.dxf")})).array())
        shown << text.toString();
    EXPECT_THAT(shown, testing::ElementsAreArray(labels))
        << "as a reader shows them: its code page and the \\U+ notation decoded, its codes taken out";

    EXPECT_TRUE(file.contains("\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"));
    // The literal is split after \xF3 because a hexadecimal escape takes every hex digit that
    // follows, and the "d" would become part of it. The bytes F3, 80, 96, 93 and 94 are ó, €, the
    // dash and the two quotes in Windows-1252; Ł, ź and the arrow have no place there.
    EXPECT_TRUE(file.contains("\n1\n\\U+0141\xF3"
                              "d\\U+017A \\U+2192 \x80 5 \x96 \x93so\x94\n"))
        << "Windows-1252, and what it lacks as \\U+ in uppercase, four digits";
    // The door is U+1F6AA. Less 0x10000 that is 0xF6AA, whose upper ten bits 0x3D give D83D and
    // whose lower ten bits 0x2AA give DEAA.
    EXPECT_TRUE(file.contains("\n1\nExit \\U+D83D\\U+DEAA\n")) << "beyond the first plane, the two halves of its pair";
}

TEST_F(Export_Tools, DxfOfPlainTextIsItsAsciiAsBefore) {
    // A single percent sign and braces mean nothing special in a TEXT entity, so they must come
    // out unescaped.
    const QString label = "Kitchen 4.2 x 3.1 m, 50% {left} / right";
    plan().add<Text>({0, 0}, {10, 0}).set_text(label);
    plan().add<Wall>({-200, 100}, {200, 100}).label_status = Label_Status::LABEL_ON;
    const QByteArray file = Export_DXF::file(plan()).value();
    // The cast matters: where char is signed, bytes from 0x80 up are negative and would pass the
    // comparison.
    ASSERT_TRUE(std::ranges::all_of(file, [](char c) { return uchar(c) < 0x80; }));
    EXPECT_TRUE(file.contains("\n1\n" + label.toLatin1() + '\n'));
    EXPECT_TRUE(file.contains("\n1\n17' - 1.0\"\n")) << "the wall's length";
}

TEST_F(Export_Tools, PdfIsOneExactPageOnBothSheets) {
    prefs().WALL_THICKNESS = 20;
    plan().add<Wall>({100, 100}, {500, 100});
    // The middle of the wall, (300, 100), as a pixel of the page, whose centre is (1024, 768). The
    // standard sheet shows one unit as one pixel, giving (1324, 868); the large one shows it at
    // half size, giving (1174, 818).
    const struct {
        const char* sheet;
        QPoint wall_fill;
    } sheets[] = {{"Standard", {1324, 868}}, {"Large", {1174, 818}}};
    for (const auto& [sheet, wall_fill] : sheets) {
        write("page.pdf", export_file("PDF", sheet));
        const QString info = run("pdfinfo", {path("page.pdf")});
        EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+2048 x 1536 pts\n)"))) << info.toStdString();
        // The listing starts with two heading lines. Fields 3 to 9 of a row are width, height,
        // colour, components, bits, encoding and interpolation; "image" as encoding means that no
        // lossy one such as JPEG was used.
        const QStringList images = QString(run("pdfimages", {"-list", path("page.pdf")})).split('\n').mid(2);
        ASSERT_GE(images.size(), 1);
        EXPECT_THAT(images[0].simplified().split(' ').mid(3, 7),
                    ElementsAre("2048", "1536", "rgb", "3", "8", "image", "no"))
            << "one picture, without loss";
        // At 72 dots per inch a point is one pixel, so the coordinates above hold in the picture.
        // With -singlefile the name is page.png, without a page number.
        run("pdftoppm", {"-r", "72", "-png", "-singlefile", path("page.pdf"), path("page")});
        const QImage page(path("page.png"));
        ASSERT_EQ(page.size(), QSize(2048, 1536)) << sheet;
        // The mask drops the alpha byte. This point is in the empty margin, so it shows the
        // paper's white.
        EXPECT_EQ(page.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu) << sheet;
        EXPECT_EQ(page.pixel(wall_fill) & 0xFFFFFF, 0xCCCCCCu) << sheet;
    }
}

TEST_F(Export_Tools, PdfHoldsThePngsPixels) {
    plan().add<Text>({0, 0}, {10, 0}).set_text("Lossless");
    plan().add<Circle>({-300, -200}, {-250, -170});
    write("page.png", export_file("Image File", "Standard"));
    write("page.pdf", export_file("PDF", "Standard"));
    // This takes the embedded picture out as it is stored, without rendering the page, so no
    // smoothing can hide or cause a difference.
    run("pdfimages", {"-png", path("page.pdf"), path("picture")});
    // QImage's comparison also looks at the format, so both pictures are brought to the same one
    // first.
    const QImage from_pdf = QImage(path("picture-000.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(from_pdf, QImage(path("page.png")).convertToFormat(QImage::Format_RGB32));
}

} // namespace

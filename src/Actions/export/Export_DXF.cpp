#include "Actions/export/Export_DXF.h"

#include "Data/App.h"
#include "Data/DXFEncoder.h"
#include "Data/Drawing.h"

namespace {

/// The fixed parts, as the pairs of lines that they are written in. Their codes keep the leading spaces that readers
/// of this text have always seen.
using Fixed = std::initializer_list<std::pair<const char*, const char*>>;

constexpr Fixed TABLES = {{"  0", "SECTION"}, {" 2", "TABLES"}};

constexpr Fixed VIEWPORTS = {
    {" 0", "TABLE"},
    {" 2", "VPORT"},
    {"70", "    1"},
    {" 0", "VPORT"},
    {" 2", "*ACTIVE"},
    {"70", "    0"},
    {"10", "0.0"},
    {"20", "0.0"},
    {"11", "1.0"},
    {"21", "1.0"},
    {"12", "0.0"},
    {"22", "0.0"},
    {"13", "0.0"},
    {"23", "0.0"},
    {"14", "0.5"},
    {"24", "0.5"},
    {"15", "0.5"},
    {"25", "0.5"},
    {"16", "-0.0000000000023552"},
    {"26", "0.0"},
    {"36", "-10606.95805271282"},
    {"17", "0.0"},
    {"27", "0.0"},
    {"37", "0.0"},
    {"40", "5000"},
    {"41", "1"},
    {"42", "50.0"},
    {"43", "0.0"},
    {"44", "0.0"},
    {"50", "0.0"},
    {"51", "180.0"},
    {"71", "    0"},
    {"72", " -30000"},
    {"73", "    1"},
    {"74", "    3"},
    {"75", "    0"},
    {"76", "    1"},
    {"77", "    0"},
    {"78", "    0"},
    {" 0", "ENDTAB"},
};

constexpr Fixed LINE_TYPES = {
    {" 0", "TABLE"},      {" 2", "LTYPE"}, {"70", "    1"}, {" 0", "LTYPE"}, {" 2", "CONTINUOUS"}, {"70", "    0"},
    {" 3", "Solid line"}, {"72", "   65"}, {"73", "    0"}, {"40", "0.0"},   {" 0", "ENDTAB"},
};

/// Without its end, which follows in plain codes.
constexpr Fixed LAYERS = {
    {" 0", "TABLE"}, {" 2", "LAYER"}, {"70", "    1"}, {" 0", "LAYER"},
    {" 2", "0"},     {"70", "    0"}, {"62", "    7"}, {" 6", "CONTINUOUS"},
};

/// The handles "21" and "5B" are part of the text; they never come from the counter.
constexpr Fixed BLOCKS = {
    {"  0", "SECTION"},
    {" 2", "BLOCKS"},
    {" 0", "BLOCK"},
    {" 8", "0"},
    {" 2", "$MODEL_SPACE"},
    {"70", "    0"},
    {"10", "0.0"},
    {"20", "0.0"},
    {"30", "0.0"},
    {" 3", "$MODEL_SPACE"},
    {" 1", ""},
    {" 0", "ENDBLK"},
    {" 5", "21"},
    {" 8", "0"},
    {" 0", "BLOCK"},
    {"67", "    1"},
    {" 8", "0"},
    {" 2", "$PAPER_SPACE"},
    {"70", "    0"},
    {"10", "0.0"},
    {"20", "0.0"},
    {"30", "0.0"},
    {" 3", "$PAPER_SPACE"},
    {" 1", ""},
    {" 0", "ENDBLK"},
    {" 5", "5B"},
    {"67", "    1"},
    {" 8", "0"},
};

void write(DXFEncoder& dxf, Fixed pairs) {
    for (const auto& [code, value] : pairs)
        dxf.append(code), dxf.append("\n"), dxf.append(value), dxf.append("\n");
}

/// The value line of a comment: the section's name between two rows of stars.
QByteArray banner(const char* section) {
    const QByteArray stars(38, '*');
    return stars + section + stars + '\n';
}

/// Names the version whose groups the document keeps to, the code page of its text, and the next free handle. A
/// reader must invent handles for the entities that carry none, and without this it may take ones that are in use,
/// and lose those entities. Readers take handles as hexadecimal, which keeps the order of our decimal ones, but the
/// seed must also pass the fixed "5B".
QByteArray header(int next_handle) {
    const qint64 seed = std::max(QByteArray::number(next_handle).toLongLong(nullptr, 16), qint64(0x5C));
    return "  0\nSECTION\n 2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"
           "  9\n$HANDSEED\n 5\n" +
           QByteArray::number(seed, 16).toUpper() + "\n 0\nENDSEC\n";
}

/// What the header and its comment may take, whatever the handle: it is written last, into room kept at the front.
/// What it leaves there takes the upload's form before the document, which is then not copied.
constexpr qsizetype HEADER_ROOM = 4096;

void page_frame(DXFEncoder& dxf) {
    const double w = prefs().PAGE_WIDTH, h = prefs().PAGE_HEIGHT;
    // At the page's full size from the origin, so the frame encloses twice the page either way.
    dxf.line({-w, -h}, {w, -h});
    dxf.line({-w, h}, {w, h});
    dxf.line({-w, -h}, {-w, h});
    dxf.line({w, -h}, {w, h});
}

bool is_wall(const Line& line) {
    return line.type == Element_Type::WALL;
}

bool is_opening(const Line& line) {
    return line.type == Element_Type::DOOR || line.type == Element_Type::WINDOW;
}

/// What the plan does not show, such as a symbol whose two ends were read at one point, the DXF leaves out too.
std::vector<Line*> shown_lines(const Drawing& drawing) {
    std::vector<Line*> shown;
    std::ranges::copy_if(drawing.lines, std::back_inserter(shown), &Line::visible);
    return shown;
}

} // namespace

std::optional<QByteArray> Export_DXF::file(Drawing& drawing, qsizetype bound) {
    // Counted with the room for the header, so that what stops early has passed the bound; the end counts exactly.
    DXFEncoder dxf(bound + HEADER_ROOM);
    dxf.append(QByteArray(HEADER_ROOM, ' '));
    dxf.append("999\n" + banner("TABLES"));
    for (const Fixed pairs : {TABLES, VIEWPORTS, LINE_TYPES, LAYERS})
        write(dxf, pairs);
    dxf.append("0\nENDTAB\n0\nENDSEC\n");

    const std::vector<Line*> lines = shown_lines(drawing);
    dxf.append("999\n" + banner("BLOCKS"));
    write(dxf, BLOCKS);
    Line::arrowhead_block(dxf);
    for (Line* line : lines)
        line->block_dxf(dxf);
    dxf.append("0\nENDSEC\n");

    dxf.append("999\n" + banner("ENTITIES") + "0\nSECTION\n2\nENTITIES\n");
    page_frame(dxf);
    const auto paint = [&dxf](const Line& line) {
        if (!dxf.full())
            line.paint_dxf(dxf);
    };
    for (const auto& belongs : {is_wall, is_opening})
        for (const Line* line : lines)
            if (belongs(*line))
                paint(*line);
    for (const Line* line : lines)
        if (!is_wall(*line) && !is_opening(*line))
            paint(*line);
    dxf.append("0\nENDSEC\n0\nEOF\n");
    if (dxf.full())
        return {};

    // Written last, when every handle is taken. It ends in a space, which begins the next comment's code line.
    const QByteArray head = "999\n" + banner("HEADERS") + header(app().ent_count()) + ' ';
    QByteArray& text = dxf.bytes();
    const qsizetype start = HEADER_ROOM - head.size();
    std::ranges::copy(head, text.begin() + start);
    text.remove(0, start); // which moves where the text begins, and copies nothing
    if (text.size() > bound)
        return {};
    return std::move(text);
}

// Cuts a file's text into its records and keeps the sound ones, so that what builds from them need check nothing.
#pragma once

#include "Data/Draw_Path.h"
#include "Data/File_Limits.h"

#include <QImage>
#include <QJsonObject>

#include <optional>

/// No coordinate or size of a sound record lies further from 0, in drawing units.
constexpr double RECORD_LIMIT = 1'000'000;

struct Sound_Records {
    std::vector<QJsonObject> records; ///< in the order of the text
    int skipped = 0;
    bool too_large = false;    ///< beyond one of `File_Limits`: then `records` is empty
    bool no_room = false;      ///< within them, but beyond the room it was read into: then `records` is empty
    std::vector<QImage> icons; ///< of each record in turn: a photo's icon, read once, and null for the rest
    std::vector<Cost> costs;   ///< of each record in turn, as the reader counted it
    Cost cost;                 ///< of the whole text
};

/// `text` is UTF-8. Damage costs only the records that it touches. Reading stops at the first record that takes
/// the text beyond `room`, before that record is parsed.
Sound_Records read_records(const QByteArray& text, const Cost& room = File_Limits::ONE_FILE);

bool is_header(const QJsonObject& record);

/// Empty when the record's two lists do not make a path.
Draw_Path::Path path_of(const QJsonObject& record);

/// What a photo record's icon holds, read once.
struct Stored_Icon {
    qsizetype pixels = 0; ///< as the header of its PNG says, whether or not the rest can be read
    QImage picture;       ///< null when it is no readable PNG, or is of more than the pixels allowed
};

/// Nothing for a record of another kind. Inflating stops at what a PNG of `most_pixels` can need.
Stored_Icon icon_of(const QJsonObject& record, qsizetype most_pixels = File_Limits::ICON_PIXELS);

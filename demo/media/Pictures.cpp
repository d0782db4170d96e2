/*
 * Paints the tiles, covers and standby pictures as JPEG and the logos as PNG. A picture starts as
 * an Artwork, either named in the JSON and looked up by artworkOf or dealt out by a Series. jpegOf
 * paints it on a Canvas with a seed taken from an id, a counter or a constant, and writeFile
 * stores the bytes. A name that is not found or a file that cannot be written throws, which stops
 * the run at that picture.
 */
#include "Pictures.h"

#include "Files.h"
#include "Tracks.h"
#include "art/Canvas.h"
#include "art/Motifs.h"

#include <QBuffer>

#include <algorithm>
#include <numeric>

namespace tessarune::demo {
namespace {

constexpr QSize TILE_SIZE(300, 170);
constexpr QSize STYLE_SIZE(360, 160);
constexpr QSize COVER_SIZE(400, 400);
constexpr QSize STANDBY_SIZE(1920, 1200);
constexpr int STOCK_PICTURES = 75;
/// Players keep their copies of the tile pictures until this changes: raise it when the pictures do.
constexpr int PICTURE_SET_VERSION = 1;

// The motif is a copy, but the palette is only pointed to and belongs to the list it was found in.
struct Artwork {
    Motif motif;
    const Palette* palette;
    bool mirrored = false;
};

Motifs joined(std::initializer_list<Motifs> families) {
    Motifs all;
    for (const Motifs& family : families)
        all.insert(all.end(), family.begin(), family.end());
    return all;
}

// Returns a pointer into `choices`, so the list has to outlive the use of the result.
auto named(const auto& choices, const QString& name) {
    const auto found = std::ranges::find_if(choices, [&](const auto& choice) { return name == choice.name; });
    if (found == choices.end())
        fail("no motif or palette is called " + name);
    return &*found;
}

/// `art` is the name of a motif, a blank and the name of a palette.
Artwork artworkOf(const QJsonValue& art) {
    static const Motifs all =
        joined({landscapeMotifs(), skyMotifs(), patternMotifs(), musicMotifs(), stillLifeMotifs()});
    // The first blank splits, so a palette's name may hold blanks and a motif's may not: "a b c"
    // means motif "a" and palette "b c".
    return {*named(all, art.toString().section(' ', 0, 0)), named(palettes(), art.toString().section(' ', 1))};
}

/// Goes round motifs and palettes together, so that neighbours share neither and no pair comes twice. Every
/// other round of the motifs is mirrored.
class Series {
public:
    // `firstPalette` counts among the palettes kept here, not among all of them, and wraps round
    // at their number. With `naturalColours`, only those marked natural are kept.
    Series(Motifs motifs, bool naturalColours, std::size_t firstPalette)
        : motifs_(std::move(motifs)), firstPalette_(firstPalette) {
        for (const Palette& palette : palettes()) {
            if (palette.natural || !naturalColours)
                palettes_.push_back(&palette);
        }
    }

    Artwork next() {
        const std::size_t index = count_++;
        // Motif and palette would meet again after the least common multiple of their numbers, so
        // each lap shifts the palettes by one. With 4 motifs and 6 palettes a lap is 12 draws:
        // draw 12 has motif 0 again, but palette (12 + 1) % 6 = 1 instead of 0. Both lists need at
        // least one entry.
        const std::size_t laps = index / std::lcm(motifs_.size(), palettes_.size());
        return {motifs_[index % motifs_.size()], palettes_[(firstPalette_ + index + laps) % palettes_.size()],
                index / motifs_.size() % 2 == 1};
    }

private:
    const Motifs motifs_;
    const std::size_t firstPalette_;
    std::vector<const Palette*> palettes_;
    std::size_t count_ = 0;
};

QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality))
        fail(QString("Qt cannot write ") + format);
    return buffer.data();
}

QFont roboto(int pixelSize, QFont::Weight weight) {
    QFont font("Roboto", -1, weight);
    // A size in pixels keeps the lettering independent of the screen's resolution.
    font.setPixelSize(pixelSize);
    return font;
}

/// The player puts no caption on a radio, whose picture bears its name. It stands where other cards have theirs.
void writeName(QImage& tile, const QString& name) {
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, tile.height() / 2, 0, tile.height());
    // The gradient starts at half height, and above that its first colour, transparent, carries
    // on, so the upper half stays as painted. On a tile 170 high, the black reaches 60% at 136 and
    // 80% at the bottom, behind the baseline at 149.
    shade.setStops({{0, Qt::transparent}, {0.6, QColor(0, 0, 0, 153)}, {1, QColor(0, 0, 0, 204)}});
    painter.fillRect(tile.rect(), shade);
    QPainterPath letters;
    letters.addText(16, tile.height() - 21, roboto(20, QFont::Medium), name);
    painter.fillPath(letters, Qt::white);
}

QByteArray jpegOf(const Artwork& artwork, QSize size, int seed, const QString& name = {}) {
    Canvas canvas(size, *artwork.palette, seed);
    artwork.motif.paint(canvas);
    // Above quality 90 Qt keeps colours at full resolution, which small pictures with fine lines need.
    const bool small = size.height() <= TILE_SIZE.height();
    // Mirrored before the name is written, which would otherwise read backwards. Tiles and style
    // pictures, 170 and 160 high, count as small; covers and standby pictures do not.
    QImage picture = canvas.finish(small ? 2 : 3).mirrored(artwork.mirrored, false);
    if (!name.isEmpty())
        writeName(picture, name);
    return encoded(picture, "JPEG", small ? 92 : 88);
}

// Takes the series by value and numbers the files from 1, the number being the seed too.
void writeStockPictures(Series series, const QString& prefix) {
    for (int number = 1; number <= STOCK_PICTURES; ++number)
        writeFile(prefix + QString::number(number) + ".jpg", jpegOf(series.next(), TILE_SIZE, number));
}

QImage logo(int height) {
    const QColor cream(0xFFF6E5);
    const QColor amber(0xFFB400);
    QImage image(3 * height, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, units are hundredths of the height, on an area of 300 by 100. A height of 160
    // gives 480 by 160 pixels with a scale of 1.6.
    painter.scale(height / 100.0, height / 100.0);

    // A lamp in an arched doorway.
    QPainterPath door({16, 86});
    // Negative angles run clockwise: the arc goes from the left (16, 43) over the top to the right
    // (74, 43). arcTo first draws the left side up from (16, 86).
    door.arcTo(QRectF(16, 14, 58, 58), 180, -180);
    door.lineTo(74, 86);
    door.closeSubpath();
    painter.strokePath(door, QPen(cream, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillRect(QRectF(44, 15, 2, 24), cream);
    painter.fillPath(circle({45, 48}, 10), amber);
    painter.setPen(QPen(amber, 2.4, Qt::SolidLine, Qt::RoundCap));
    // Gives five rays, at 18, 54, 90, 126 and 162 degrees, evenly placed about the vertical.
    for (int degrees = 18; degrees < 180; degrees += 36)
        painter.drawLine(QPointF(45, 48) + polar(15.5, degrees), QPointF(45, 48) + polar(21, degrees));

    const auto write = [&](const QString& text, QPointF at, int size, QFont::Weight weight, double spacing,
                           const QColor& colour) {
        QFont font = roboto(size, weight);
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        QPainterPath letters;
        letters.addText(at, font, text);
        painter.fillPath(letters, colour);
    };
    write("MAISON", {96, 38}, 18, QFont::Medium, 9, amber);
    write("LUMEN", {93, 84}, 50, QFont::Light, 6, cream);
    return image;
}

} // namespace

void writeTilePictures(const QJsonArray& radios, const QJsonArray& styles, const QString& folder) {
    for (const QJsonValue radio : radios) {
        const int id = radio["id"].toInt();
        const QString name = radio["name"].toString();
        const QString file = QString("300x170/%1.jpg").arg(id);
        // The id serves as file name and seed, so the order of the radios does not matter. The
        // seeds of the styles below are their positions, so moving a style changes its picture.
        writeFile(folder + "suggestions/" + file, jpegOf(artworkOf(radio["art"]), TILE_SIZE, id, name));
        if (radio["ownArt"].isString())
            writeFile(folder + "suggestions/specifique/" + file,
                      jpegOf(artworkOf(radio["ownArt"]), TILE_SIZE, id, name));
    }
    int seed = 0;
    for (const QJsonValue style : styles)
        writeFile(folder + "ambiances/styles/360x160v2/" + style["name"].toString() + ".jpg",
                  jpegOf(artworkOf(style["art"]), STYLE_SIZE, ++seed));

    writeStockPictures({joined({musicMotifs(), stillLifeMotifs()}), false, 0},
                       folder + "ruzizilists/300x170/playlist_");
    writeStockPictures({joined({landscapeMotifs(), skyMotifs()}), true, 0},
                       folder + "ambiances/amb_client/300x170/ambiance");
    writeStockPictures({patternMotifs(), false, 9}, folder + "gridmodels/300x170/model");
    // Comes last: a run that fails on a picture does not touch the version.
    writeFile(folder + "medias_descriptor.txt", "version=" + QByteArray::number(PICTURE_SET_VERSION) + '\n');
}

void writeStandbyPictures(const QJsonArray& scenes, const QString& folder) {
    for (const QJsonValue scene : scenes) {
        // Painted once for each scene and written under the name of each activity. An activity
        // listed in two scenes ends up with the later one.
        const QByteArray jpeg = jpegOf(artworkOf(scene["art"]), STANDBY_SIZE, 3);
        for (const QJsonValue activity : scene["activities"].toArray())
            writeFile(folder + activity.toString() + ".jpg", jpeg);
    }
}

void writeCovers(const QJsonArray& styles, const QString& folder) {
    // Both series live outside the loop, so a style carries on where the one before it stopped.
    Series views(joined({landscapeMotifs(), skyMotifs()}), true, 5);
    Series patterns(patternMotifs(), false, 2);
    int album = 0;
    for (const QJsonValue style : styles) {
        for (int rank = 0; rank < ALBUMS_PER_STYLE; ++rank) {
            // The first album of a style shows the style's own art; after it, odd ranks take a
            // view and even ones a pattern.
            const Artwork artwork = rank == 0 ? artworkOf(style["art"]) : (rank % 2 ? views : patterns).next();
            ++album;
            // Albums are numbered from 1 straight through the styles, so a file's number depends
            // on the order of the styles and on ALBUMS_PER_STYLE.
            writeFile(folder + QString::number(album) + ".jpg", jpegOf(artwork, COVER_SIZE, 1000 + album));
        }
    }
}

void writeLogos(const QString& menuPath, const QString& standbyPath) {
    writeFile(menuPath, encoded(logo(160), "PNG"));
    writeFile(standbyPath, encoded(logo(240), "PNG"));
}

} // namespace tessarune::demo

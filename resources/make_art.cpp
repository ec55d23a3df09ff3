// Draws the program's background picture and icon. The output is committed beside this file and
// is what the build uses; after changing the drawing, run it by hand (the grevmir-update-art
// target, built with GREVMIR_BUILD_ART_TOOL) and commit the pictures it wrote.
//
//   grevmir-make-art OUTPUT_FOLDER

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <vector>

namespace {

// The drawing's own units, in which u and v are given below; drawBackground multiplies them by its
// scale to get pixels.
constexpr int PictureWidth = 640;
constexpr int PictureHeight = 480;
// Thin enough that the centred title near the top edge stays clear of it.
constexpr double FrameWidth = 8.0;
// Art.cpp loads one picture for each side in its IconSides, so the two lists have to agree.
const int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// Integer hash, so that the texture is the same on every platform and compiler.
double hashNoise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, so large products and negative coordinates give the
    // same bits everywhere.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                      static_cast<std::uint32_t>(y) * 0xd8163841u ^
                      static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 24 bits over 2^24: from 0 up to, but not including, 1.
    return static_cast<double>(h & 0xffffffu) / static_cast<double>(0x1000000u);
}

// Eases t from 0 to 1 with a slope of zero at both ends, so that neighbouring noise cells join
// without a crease: 0.25 gives 0.0625 * 2.5 = 0.156. Expects t within 0..1.
double smooth(double t)
{
    return t * t * (3.0 - 2.0 * t);
}

// Blends the hashed values of the four lattice points around (x, y), first along x on both rows,
// then between the rows along y. The result stays within 0..1 and equals hashNoise at whole
// coordinates.
double valueNoise(double x, double y, int seed)
{
    // Rounded down rather than cut towards zero, so that the fractions below lie in 0..1 for
    // negative coordinates too.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = hashNoise(ix, iy, seed);
    const double b = hashNoise(ix + 1, iy, seed);
    const double c = hashNoise(ix, iy + 1, seed);
    const double d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Sum of octaves, centred on zero, roughly within -1..1.
double fractalNoise(double x, double y, int seed, int octaves)
{
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has half the strength and half the cell size of the one before; its own seed
        // keeps the patterns from repeating each other.
        sum += amplitude * (valueNoise(x, y, seed + i * 101) - 0.5) * 2.0;
        norm += amplitude;
        amplitude *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the range independent of
    // their number. At least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

int clampByte(double v)
{
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

// The dark surface: a slate-like mottling with fine grain and faint horizontal brushing, darker
// towards the corners and in the shadow the frame throws. Low contrast, so that the green text of
// the fields and the silver labels stay easy to read on it.
QRgb surfacePixel(double u, double v)
{
    // The divisors are the cell sizes: 90 units both ways makes broad patches, 40 by 1.2 makes
    // long flat streaks, 3 makes specks. Different seeds keep the layers from lining up.
    const double mottle = fractalNoise(u / 90.0, v / 90.0, 7, 5);
    const double brush = fractalNoise(u / 40.0, v / 1.2, 31, 3);
    const double grit = fractalNoise(u / 3.0, v / 3.0, 17, 2);
    // Doubled before it is cut to a whole number, so that each pixel gets a grain value of its own
    // at scale 1 as well as at scale 2.
    const double grain = hashNoise(static_cast<int>(u * 2.0), static_cast<int>(v * 2.0), 53) - 0.5;

    // The layers can move the level by at most 11 + 3 + 4 + 3 = 21, so it stays between 13 and 55
    // before the shading below.
    double level = 34.0 + mottle * 11.0 + brush * 3.0 + grit * 4.0 + grain * 6.0;

    // Both run from -1 to 1 across the picture. Half the sum of their squares is 1 in a corner and
    // 0.5 at the middle of a side, which darkens by 28 and 14 percent.
    const double dx = (u - PictureWidth / 2.0) / (PictureWidth / 2.0);
    const double dy = (v - PictureHeight / 2.0) / (PictureHeight / 2.0);
    level *= 1.0 - 0.28 * std::min(1.0, (dx * dx + dy * dy) / 2.0);

    // Distance to the nearest inner edge of the frame. The shadow fades over 10 units: at the edge
    // 0.55 of the level is left, at 5 units 0.55 + 0.45 * 0.5 = 0.775, from 10 on all of it.
    const double inset = std::min({u - FrameWidth, v - FrameWidth, PictureWidth - FrameWidth - u,
                                   PictureHeight - FrameWidth - v});
    if (inset < 10.0)
        level *= 0.55 + 0.45 * smooth(std::max(0.0, inset) / 10.0);

    // A cool slate tint rather than neutral grey.
    return qRgb(clampByte(level * 0.92), clampByte(level * 0.97), clampByte(level * 1.08));
}

// Brushed steel, lit from the top left: the top and left bands catch the light, the bottom and
// right ones lie in shadow. The outer edge is raised, the inner edge falls to the surface.
QRgb framePixel(double u, double v)
{
    const double top = v;
    const double left = u;
    const double bottom = PictureHeight - v;
    const double right = PictureWidth - u;
    const double nearest = std::min({top, left, bottom, right});

    double level;
    double along;
    // The exact comparison is sound, as nearest is a copy of one of the four. The nearest side
    // decides the band, so two bands meet along the diagonal of a corner; on the diagonal itself
    // the earlier branch wins.
    if (nearest == top) {
        level = 176.0;
        along = u;
    } else if (nearest == left) {
        level = 150.0;
        along = v;
    } else if (nearest == bottom) {
        level = 92.0;
        along = u;
    } else {
        level = 112.0;
        along = v;
    }
    // along follows the length of the band and across its thickness, so the stretched noise below
    // gives streaks that run with the frame on all four sides.
    const double across = nearest;
    level += fractalNoise(along / 30.0, across * 1.7, 71, 3) * 14.0;
    level +=
        (hashNoise(static_cast<int>(along * 4.0), static_cast<int>(across * 4.0), 89) - 0.5) * 10.0;
    // Rounded profile across the band.
    level *= 0.82 + 0.30 * std::sin(3.14159265 * across / FrameWidth);

    // The outermost and innermost unit replace the level worked out so far, texture included.
    // Light and dark change places between the lit and the shaded sides, which makes the band look
    // raised. The last branch darkens only the strip from 6.2 to 7 units, just before the inner
    // line.
    const bool lit = nearest == top || nearest == left;
    if (across < 1.0)
        level = lit ? 226.0 : 58.0;
    else if (across > FrameWidth - 1.0)
        level = lit ? 46.0 : 150.0;
    else if (across > FrameWidth - 1.8)
        level *= 0.7;

    return qRgb(clampByte(level * 0.98), clampByte(level), clampByte(level * 1.04));
}

void drawScrewHead(QPainter &painter, QPointF centre, double radius)
{
    // The highlight sits up and left of the centre, to agree with the light on the frame. The far
    // rim lies about 1.49 radii from it, so the darkest colour is reached just inside the rim.
    QRadialGradient light(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    light.setColorAt(0.0, QColor(236, 238, 242));
    light.setColorAt(0.5, QColor(150, 152, 158));
    light.setColorAt(1.0, QColor(54, 56, 60));
    painter.setPen(QPen(QColor(28, 30, 32), 0.5));
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(QColor(40, 42, 46), 0.6));
    // The slot, from bottom left to top right, since y grows downwards. Its ends lie about 0.85
    // radii from the centre, inside the head.
    painter.drawLine(centre + QPointF(-radius * 0.6, radius * 0.6),
                     centre + QPointF(radius * 0.6, -radius * 0.6));
}

// Computes each pixel's colour from its place in drawing units, so that a scale of 2 gives the
// same picture with finer detail rather than an enlarged one, then paints the screws over it.
QImage drawBackground(int scale)
{
    QImage image(PictureWidth * scale, PictureHeight * scale, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        // RGB32 keeps each pixel in one 32-bit value, which lets a row be written as an array of
        // QRgb.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Taken at the pixel's centre: at scale 2 the pixels 0 and 1 sample 0.25 and 0.75, on
            // either side of the 0.5 that pixel 0 samples at scale 1.
            const double u = (x + 0.5) / scale;
            const double v = (y + 0.5) / scale;
            const bool inFrame = u < FrameWidth || v < FrameWidth ||
                                 u > PictureWidth - FrameWidth || v > PictureHeight - FrameWidth;
            line[x] = inFrame ? framePixel(u, v) : surfacePixel(u, v);
        }
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    // The middle of the 8-unit band; with a radius of 2.56 the heads fit inside it.
    const double c = FrameWidth / 2.0;
    const double r = FrameWidth * 0.32;
    const QPointF screws[] = {{c, c},
                              {PictureWidth - c, c},
                              {c, PictureHeight - c},
                              {PictureWidth - c, PictureHeight - c},
                              {PictureWidth / 2.0, PictureHeight - c},
                              {c, PictureHeight / 2.0},
                              {PictureWidth - c, PictureHeight / 2.0}};
    for (const QPointF &screw : screws)
        drawScrewHead(painter, screw, r);
    painter.end();
    return image;
}

// Median cut over the picture's colours, weighted by how often each occurs.
std::vector<QRgb> medianCutPalette(const QImage &image, int count)
{
    std::unordered_map<QRgb, int> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // The top byte is forced on, so that a colour counts as one whatever that unused byte
        // holds.
        for (int x = 0; x < image.width(); ++x)
            ++histogram[line[x] | 0xff000000u];
    }
    struct Entry
    {
        QRgb color;
        int weight;
    };
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto &[color, weight] : histogram)
        entries.push_back({color, weight});
    // The map's order is not portable; sort so the palette is.
    std::sort(entries.begin(), entries.end(),
              [](const Entry &a, const Entry &b) { return a.color < b.color; });

    // A range of entries, end not included. The boxes divide the whole array among them without
    // overlap, so sorting inside one leaves the others as they are.
    struct Box
    {
        std::size_t begin;
        std::size_t end;
    };
    const auto channel = [](QRgb color, int which) {
        return which == 0 ? qRed(color) : which == 1 ? qGreen(color) : qBlue(color);
    };
    // Returns the channel with the largest spread in the box and puts that spread in range.
    // Starting from -1 makes red the answer when all spreads are zero; on a tie the earlier
    // channel stays.
    const auto widestChannel = [&](const Box &box, int &range) {
        int best = 0;
        range = -1;
        for (int which = 0; which < 3; ++which) {
            int lo = 255;
            int hi = 0;
            for (std::size_t i = box.begin; i < box.end; ++i) {
                lo = std::min(lo, channel(entries[i].color, which));
                hi = std::max(hi, channel(entries[i].color, which));
            }
            if (hi - lo > range) {
                range = hi - lo;
                best = which;
            }
        }
        return best;
    };

    std::vector<Box> boxes{{0, entries.size()}};
    while (static_cast<int>(boxes.size()) < count) {
        // boxes.size() stands for no box found. A box of one colour cannot be split, so a picture
        // with fewer colours than count ends the loop early and gets a shorter palette.
        std::size_t pick = boxes.size();
        int pickRange = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2)
                continue;
            int range = 0;
            widestChannel(boxes[b], range);
            if (range > pickRange) {
                pickRange = range;
                pick = b;
            }
        }
        if (pick == boxes.size())
            break;
        // A copy, because boxes[pick] is overwritten below and push_back may move the boxes.
        Box box = boxes[pick];
        int range = 0;
        const int which = widestChannel(box, range);
        // Equal channel values fall back on the whole colour: std::sort leaves the order of equal
        // elements open, and the cut could then differ between libraries.
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  entries.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [&](const Entry &a, const Entry &b) {
                      return channel(a.color, which) < channel(b.color, which) ||
                             (channel(a.color, which) == channel(b.color, which) &&
                              a.color < b.color);
                  });
        long long total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i)
            total += entries[i].weight;
        long long running = 0;
        // Cuts where the running weight reaches half: weights 5 1 1 1 are cut after the first, as
        // 5 * 2 >= 8. The loop stops before the last entry, so 1 1 1 5 is cut after the third and
        // neither part is empty.
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += entries[i].weight;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes[pick] = {box.begin, split};
        boxes.push_back({split, box.end});
    }

    std::vector<QRgb> palette;
    for (const Box &box : boxes) {
        // The average of the box weighted by pixel count. For a picture with at least one pixel
        // each box holds an entry, so w is above zero.
        double r = 0, g = 0, b = 0, w = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            r += qRed(entries[i].color) * double(entries[i].weight);
            g += qGreen(entries[i].color) * double(entries[i].weight);
            b += qBlue(entries[i].color) * double(entries[i].weight);
            w += entries[i].weight;
        }
        palette.push_back(qRgb(clampByte(r / w), clampByte(g / w), clampByte(b / w)));
    }
    return palette;
}

// Finds the closest palette colour by squared distance, with green weighing most and blue least: a
// difference of 10 costs 400 in green, 300 in red and 200 in blue. On a tie the lower index stays.
int nearestIndex(const std::vector<QRgb> &palette, int r, int g, int b)
{
    int best = 0;
    // Above the largest possible distance, 9 * 255 * 255 = 585225, so the first palette colour is
    // accepted.
    int bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - r;
        const int dg = qGreen(palette[i]) - g;
        const int db = qBlue(palette[i]) - b;
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// 256 colours, with Floyd-Steinberg error diffusion so that the vignette does not band.
QImage reduceTo256Colours(const QImage &image)
{
    const std::vector<QRgb> palette = medianCutPalette(image, 256);
    QImage out(image.size(), QImage::Format_Indexed8);
    out.setColorTable(QList<QRgb>(palette.begin(), palette.end()));

    const int w = image.width();
    // Two rows of errors, three channels to a pixel, with a spare pixel at both ends: pixel x is
    // kept at x + 1, so the left and right neighbours can be written at the borders without a
    // test.
    std::vector<double> error(static_cast<std::size_t>((w + 2) * 3 * 2), 0.0);
    double *current = error.data();
    double *next = error.data() + (w + 2) * 3;
    // Maps a wanted colour to its palette index, which saves searching the whole palette again
    // when the colour recurs.
    std::unordered_map<std::uint32_t, int> cache;
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *line = out.scanLine(y);
        // After the swap next still holds the errors of a row already used up; they have to go
        // before new ones are added.
        std::fill(next, next + (w + 2) * 3, 0.0);
        for (int x = 0; x < w; ++x) {
            double *e = current + (x + 1) * 3;
            // Clamped before the lookup, so that carried error beyond 0..255 is dropped instead of
            // building up, and the key below has 8 bits for each channel.
            const int r = clampByte(qRed(in[x]) + e[0]);
            const int g = clampByte(qGreen(in[x]) + e[1]);
            const int b = clampByte(qBlue(in[x]) + e[2]);
            const std::uint32_t key = std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
            auto found = cache.find(key);
            const int index = found != cache.end() ? found->second
                                                   : (cache[key] = nearestIndex(palette, r, g, b));
            line[x] = static_cast<uchar>(index);
            // Measured from the wanted colour, carried error included, not from the pixel of the
            // picture.
            const double errs[3] = {double(r - qRed(palette[index])),
                                    double(g - qGreen(palette[index])),
                                    double(b - qBlue(palette[index]))};
            // An error of 16 gives 7 to the pixel on the right, and 3, 5 and 1 to those below
            // left, below and below right; the shares add up to the whole error.
            for (int k = 0; k < 3; ++k) {
                current[(x + 2) * 3 + k] += errs[k] * 7.0 / 16.0;
                next[x * 3 + k] += errs[k] * 3.0 / 16.0;
                next[(x + 1) * 3 + k] += errs[k] * 5.0 / 16.0;
                next[(x + 2) * 3 + k] += errs[k] * 1.0 / 16.0;
            }
        }
        std::swap(current, next);
    }
    return out;
}

// A letter, for play by mail, in the fields' green on the dark surface inside a steel rim.
QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out in a square of 256 units and scaled to size.
    const double s = size / 256.0;
    painter.scale(s, s);
    // Lines stay at least about one device pixel wide at the small sizes.
    const auto width = [s](double logical) { return std::max(logical, 1.1 / s); };

    QLinearGradient steel(0, 0, 256, 256);
    steel.setColorAt(0.0, QColor(226, 228, 232));
    steel.setColorAt(0.45, QColor(150, 153, 160));
    steel.setColorAt(1.0, QColor(70, 72, 78));
    // At 16 pixels s is 0.0625, so width(4) gives 1.1 / 0.0625 = 17.6 units, or 1.1 pixels; at 256
    // pixels it stays 4.
    painter.setPen(QPen(QColor(24, 25, 28), width(4)));
    painter.setBrush(steel);
    painter.drawRoundedRect(QRectF(8, 8, 240, 240), 38, 38);

    QLinearGradient slate(0, 32, 0, 224);
    slate.setColorAt(0.0, QColor(40, 43, 48));
    slate.setColorAt(1.0, QColor(18, 19, 22));
    painter.setPen(QPen(QColor(16, 16, 18), width(3)));
    painter.setBrush(slate);
    painter.drawRoundedRect(QRectF(30, 30, 196, 196), 24, 24);

    const QRectF letter(50, 76, 156, 104);
    QPainterPath flap;
    // An open line from one upper corner down to the middle and up to the other, drawn as the
    // letter's fold.
    flap.moveTo(letter.topLeft());
    flap.lineTo(letter.center().x(), letter.top() + 62);
    flap.lineTo(letter.topRight());

    const QColor green(0, 255, 0);
    QColor glow = green;
    glow.setAlpha(size >= 48 ? 60 : 0);
    // The slate brush is still set and would fill the letter and the flap.
    painter.setBrush(Qt::NoBrush);
    // A wide translucent stroke that lies under the sharp outline, so it is drawn first; below 48
    // pixels it is left out.
    if (glow.alpha() > 0) {
        painter.setPen(QPen(glow, 26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(letter, 6, 6);
    }
    // The small sizes get a thicker stroke: 18 units are about 1.7 pixels at 24, and 12 units are
    // 1.5 pixels at 32.
    painter.setPen(
        QPen(green, width(size >= 32 ? 12 : 18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawRoundedRect(letter, 6, 6);
    painter.drawPath(flap);
    painter.end();
    return image;
}

// quality 100 leaves the picture uncompressed.
QByteArray pngBytes(const QImage &image, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory, because icoBytes needs the length of each PNG before it can write the
    // offsets. A quality of -1 takes Qt's default.
    image.save(&buffer, "PNG", quality);
    return bytes;
}

// Low byte first: 0x1234 is written as 34 12. Bits above the sixteenth are dropped.
void putLe16(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Low byte first, like putLe16; only the lower 32 bits of value are written.
void putLe32(QByteArray &out, qint64 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}

// An .ico holding every size as PNG, which Windows reads since Vista.
QByteArray icoBytes(const std::vector<QImage> &images)
{
    // Encoded before anything is written, since the table at the front states the size and offset
    // of each picture.
    std::vector<QByteArray> pngs;
    for (const QImage &image : images)
        pngs.push_back(pngBytes(image));

    QByteArray out;
    // The header: a reserved zero, type 1 for an icon, and the number of pictures.
    putLe16(out, 0);
    putLe16(out, 1);
    putLe16(out, static_cast<int>(images.size()));
    // The first picture follows the 6-byte header and one 16-byte table entry for each: with seven
    // pictures, 6 + 16 * 7 = 118.
    qint64 offset = 6 + 16 * static_cast<qint64>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        // Width and height have one byte each, and 0 stands for 256. The images are square, so the
        // width serves for both.
        out.append(char(side >= 256 ? 0 : side));
        out.append(char(side >= 256 ? 0 : side));
        out.append(char(0));
        out.append(char(0));
        // One colour plane, 32 bits to a pixel.
        putLe16(out, 1);
        putLe16(out, 32);
        putLe32(out, pngs[i].size());
        putLe32(out, offset);
        // The pictures follow one another without gaps, so the loop below has to append them in
        // this same order.
        offset += pngs[i].size();
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A write that takes fewer bytes than given counts as failed, just like a file that does not
    // open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "grevmir-make-art: %s: %s\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return false;
    }
    return true;
}

struct Picture
{
    QString name;
    QImage image;
    // Decoded at every start before the window shows: unpacked, it takes a third of the time.
    bool uncompressed = false;
};

// Draws every picture to be written as a PNG and also appends the icons to icons, so that main can
// build the .ico from the same images without drawing them again. icons is expected to be empty.
std::vector<Picture> drawAll(std::vector<QImage> &icons)
{
    std::vector<Picture> pictures;
    pictures.push_back(
        {QStringLiteral("background.png"), reduceTo256Colours(drawBackground(1)), true});
    pictures.push_back(
        {QStringLiteral("background@2x.png"), reduceTo256Colours(drawBackground(2))});
    for (int size : IconSizes) {
        icons.push_back(drawIcon(size));
        // Art loads the pictures by these names: the 256-pixel icon has no number in its name, the
        // others have their side.
        pictures.push_back(
            {size == 256 ? QStringLiteral("icon.png") : QStringLiteral("icon-%1.png").arg(size),
             icons.back()});
    }
    return pictures;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's own name counts as an argument, so 2 means exactly one folder. The exit status
    // is 2 for wrong usage and 1 where a file could not be written.
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: grevmir-make-art FOLDER\n");
        return 2;
    }
    // The folder has to exist already, as QFile creates the file but not the directories above it.
    const QDir folder(args.last());
    std::vector<QImage> icons;
    const std::vector<Picture> pictures = drawAll(icons);

    bool ok = true;
    // &= still calls writeFile after a failure, so the remaining files are written and each
    // failure is reported.
    for (const Picture &picture : pictures)
        ok &= writeFile(folder.filePath(picture.name),
                        pngBytes(picture.image, picture.uncompressed ? 100 : -1));
    ok &= writeFile(folder.filePath(QStringLiteral("grevmir.ico")), icoBytes(icons));
    return ok ? 0 : 1;
}

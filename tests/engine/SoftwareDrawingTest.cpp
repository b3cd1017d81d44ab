// SDL's software rasteriser wraps a 32-bit product on large textured triangles. These show that our renderer cuts
// what would wrap, that the pieces tile the triangles, and that the radial wipe into a boss battle comes out whole.

#include "engine/scene/ProgressNode.h"
#include "engine/scene/VisibleArea.h"
#include "engine/sdl/BandedGeometry.h"
#include "support/game/HeadlessWindow.h"
#include "support/game/ScreenTest.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numbers>
#include <set>
#include <tuple>

namespace {

using Wide = std::int64_t;

/// As the rasteriser truncates a position.
struct Pixel {
    Wide x = 0;
    Wide y = 0;
    bool operator==(const Pixel&) const = default;
    bool operator<(const Pixel& other) const { return std::tie(x, y) < std::tie(other.x, other.y); }
};

Pixel pixelOf(Vec2 position) {
    return {static_cast<int>(position.x), static_cast<int>(position.y)};
}

Wide cross(Pixel a, Pixel b, Pixel c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Whether a triangle covers a pixel's centre, by the top-left rule that lets triangles sharing an edge paint each
/// pixel along it once. Positions are doubled, so that the centre is whole.
bool covers(std::array<Pixel, 3> corners, Wide x, Wide y) {
    if (cross(corners[0], corners[1], corners[2]) < 0)
        std::swap(corners[1], corners[2]);
    const Pixel centre{2 * x + 1, 2 * y + 1};
    for (std::size_t side = 0; side < 3; ++side) {
        const Pixel a{2 * corners[side].x, 2 * corners[side].y};
        const Pixel b{2 * corners[(side + 1) % 3].x, 2 * corners[(side + 1) % 3].y};
        const Wide weight = cross(a, b, centre);
        const bool topOrLeft = (a.y == b.y && a.x < b.x) || b.y < a.y;
        if (weight < 0 || (weight == 0 && !topOrLeft))
            return false;
    }
    return true;
}

/// Pixels from a point to a segment.
float distance(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = along.x * along.x + along.y * along.y;
    const float share =
        squared > 0 ? std::clamp(((point.x - from.x) * along.x + (point.y - from.y) * along.y) / squared, 0.0F, 1.0F)
                    : 0;
    return (point - (from + along * share)).length();
}

bool inside(Vec2 point, const std::array<Vec2, 3>& corners) {
    const auto side = [point](Vec2 a, Vec2 b) { return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x); };
    const float first = side(corners[0], corners[1]);
    const float second = side(corners[1], corners[2]);
    const float third = side(corners[2], corners[0]);
    return (first >= 0 && second >= 0 && third >= 0) || (first <= 0 && second <= 0 && third <= 0);
}

/// The largest product that the rasteriser forms for a triangle: its area in its own units, eight times that in
/// pixels, by the largest texel coordinate of a corner.
Wide productOf(const std::array<Vertex, 3>& triangle, Size texture) {
    std::array<Pixel, 3> corners;
    Wide texel = 0;
    for (std::size_t corner = 0; corner < 3; ++corner) {
        corners[corner] = pixelOf(triangle[corner].position);
        texel = std::max({texel, Wide{static_cast<int>(triangle[corner].source.x * static_cast<int>(texture.width))},
                          Wide{static_cast<int>(triangle[corner].source.y * static_cast<int>(texture.height))}});
    }
    return 4 * std::abs(cross(corners[0], corners[1], corners[2])) * texel;
}

/// Vertices whose texture is laid over the target one texel to a pixel, or mirrored from left to right.
std::vector<Vertex> laidOver(const std::vector<Vec2>& positions, Size texture, bool mirrored = false) {
    std::vector<Vertex> vertices;
    for (const Vec2 position : positions) {
        const float across = std::clamp(position.x / texture.width, 0.0F, 1.0F);
        vertices.push_back(
            {position, {}, {mirrored ? 1 - across : across, std::clamp(position.y / texture.height, 0.0F, 1.0F)}});
    }
    return vertices;
}

struct Call {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Size texture;
    Rect clip;

    [[nodiscard]] std::optional<BandedGeometry> cut() const {
        return BandedGeometry::cut(vertices, indices, static_cast<int>(texture.width), static_cast<int>(texture.height),
                                   clip);
    }
};

struct Cutting {
    const char* name;
    Call call;
    int pieces; ///< Triangles that SDL is given, or -1 when the call goes as it is.
    int copied; ///< Of them, those that it copies as rectangles and that come first.
};

const Size kTall{640, 1400};
const Size kTaller{1080, 1920};
const Size kTallest{1440, 2560};
/// The one of a wipe's fans that is widest, at 640 x 1400: the hand is near the bottom left corner.
const std::vector<Vec2> kWidestFanTriangle{{320, 700}, {640, 1400}, {9.65F, 1400}};

const Cutting kCuttings[]{
    {"a small fan at 320 x 568",
     {laidOver({{160, 284}, {160, 0}, {320, 0}, {320, 284}}, {320, 568}),
      {0, 1, 2, 0, 2, 3},
      {320, 568},
      {160, 0, 160, 284}},
     -1,
     0},
    {"an upright picture over the tallest window",
     {laidOver({{0, 0}, {1440, 0}, {1440, 2560}, {0, 2560}}, kTallest),
      {0, 1, 2, 0, 2, 3},
      kTallest,
      {0, 0, 1440, 2560}},
     -1,
     0},
    // Mirrored, its diagonal runs the other way, and SDL no longer takes it for a rectangle. In bands of 72 rows, 36
    // of them, each half of it makes two pieces in every band but the one where it ends in a corner.
    {"the same picture mirrored",
     {laidOver({{1440, 0}, {0, 0}, {0, 2560}, {1440, 2560}}, kTallest, true),
      {0, 1, 2, 0, 2, 3},
      kTallest,
      {0, 0, 1440, 2560}},
     2 * (2560 / 72 + 1) * 2 - 2,
     0},
    // Bands of 303 rows, of which three meet the clip: a triangle, then two quadrilaterals.
    {"the widest fan triangle of a wipe at 640 x 1400",
     {laidOver(kWidestFanTriangle, kTall), {0, 1, 2}, kTall, {0, 700, 320, 700}},
     5,
     0},
    // A picture, then the bottom left quarter of a wipe at its start at 1080 x 1920, which shows three quarters of
    // the fan. Of its four triangles two lie outside the quarter, and the others make 15 pieces each in eight bands
    // of 129 rows: one band starts or ends in a corner, the others make two pieces.
    {"a picture and a fan at 1080 x 1920",
     {laidOver(
          {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {540, 960}, {540, 0}, {1080, 0}, {1080, 1920}, {0, 1920}, {0, 960}},
          kTaller),
      {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 4, 7, 8, 4, 8, 9},
      kTaller,
      {0, 960, 540, 960}},
     2 + 2 * 15,
     2},
    // The end of a wipe: the hand has all but left the bottom left quarter. Rounded, the last triangle lies outside
    // the quarter, but the rasteriser would truncate its corner into it.
    {"a fan that lies just outside its clip",
     {laidOver({{540, 960}, {540, 0}, {1080, 0}, {1080, 1920}, {539.75F, 1920}}, kTaller),
      {0, 1, 2, 0, 2, 3, 0, 3, 4},
      kTaller,
      {0, 960, 540, 960}},
     0,
     0},
};

class Cut : public testing::TestWithParam<Cutting> {};

} // namespace

TEST_P(Cut, LeavesRectanglesAndSafeCallsAndTilesTheRestSafely) {
    const Call& call = GetParam().call;
    const auto banded = call.cut();
    if (GetParam().pieces < 0) {
        EXPECT_FALSE(banded);
        return;
    }
    ASSERT_TRUE(banded);
    ASSERT_EQ(std::ssize(banded->indices), 3 * GetParam().pieces);

    // The rectangles come first, as they were.
    const auto copiedCorners = 2 * static_cast<std::size_t>(GetParam().copied);
    for (std::size_t corner = 0; corner < copiedCorners; ++corner)
        EXPECT_EQ(banded->vertices[corner].position, call.vertices[corner].position);

    for (const Vertex& vertex : banded->vertices) {
        EXPECT_TRUE(vertex.source.x >= 0 && vertex.source.x <= 1 && vertex.source.y >= 0 && vertex.source.y <= 1)
            << "SDL refuses the whole call for a source beyond the texture";
    }
    std::vector<std::array<Pixel, 3>> pieces;
    for (std::size_t first = 3 * static_cast<std::size_t>(GetParam().copied); first < banded->indices.size();
         first += 3) {
        std::array<Vertex, 3> triangle;
        for (std::size_t corner = 0; corner < 3; ++corner)
            triangle[corner] = banded->vertices.at(static_cast<std::size_t>(banded->indices[first + corner]));
        EXPECT_LT(productOf(triangle, call.texture), Wide{1} << 31) << "piece " << first / 3;
        // The software renderer takes some pairs of pieces that share two corners for a rectangle, and copies that.
        if (first >= 3 * static_cast<std::size_t>(GetParam().copied) + 3) {
            for (std::size_t corner = 0; corner < 3; ++corner)
                EXPECT_EQ(std::ranges::count(std::span(banded->indices).subspan(first - 3, 3),
                                             banded->indices[first + corner]),
                          0);
        }
        pieces.push_back({pixelOf(triangle[0].position), pixelOf(triangle[1].position), pixelOf(triangle[2].position)});
    }

    // The outline is what the call's triangles share with no other.
    std::vector<std::array<Vec2, 3>> triangles;
    std::vector<std::pair<Vec2, Vec2>> sides;
    for (std::size_t first = 3 * static_cast<std::size_t>(GetParam().copied); first < call.indices.size(); first += 3) {
        std::array<Vec2, 3> triangle;
        for (std::size_t corner = 0; corner < 3; ++corner)
            triangle[corner] = call.vertices[static_cast<std::size_t>(call.indices[first + corner])].position;
        triangles.push_back(triangle);
        for (std::size_t corner = 0; corner < 3; ++corner)
            sides.emplace_back(triangle[corner], triangle[(corner + 1) % 3]);
    }
    std::vector<std::pair<Vec2, Vec2>> outline;
    for (const auto& [from, to] : sides) {
        if (std::ranges::count(sides, std::pair(to, from)) == 0)
            outline.emplace_back(from, to);
    }

    // Each pixel of the clip is painted once where the triangles cover it, and not at all where they do not. Within
    // a pixel of the outline either will do, since the rasteriser takes the corners to whole pixels.
    const Pixel low = pixelOf(call.clip.origin());
    const Pixel high = pixelOf({call.clip.maxX(), call.clip.maxY()});
    std::vector<int> painted(static_cast<std::size_t>((high.x - low.x) * (high.y - low.y)));
    const auto countAt = [&](Wide x, Wide y) -> int& {
        return painted[static_cast<std::size_t>((y - low.y) * (high.x - low.x) + x - low.x)];
    };
    for (const auto& piece : pieces) {
        const auto [left, right] = std::minmax({piece[0].x, piece[1].x, piece[2].x});
        const auto [top, bottom] = std::minmax({piece[0].y, piece[1].y, piece[2].y});
        for (Wide y = std::max(top, low.y); y < std::min(bottom, high.y); ++y) {
            for (Wide x = std::max(left, low.x); x < std::min(right, high.x); ++x)
                countAt(x, y) += covers(piece, x, y) ? 1 : 0;
        }
    }
    int wrong = 0;
    for (Wide y = low.y; y < high.y; ++y) {
        for (Wide x = low.x; x < high.x; ++x) {
            const Vec2 centre{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
            const int count = countAt(x, y);
            const bool within =
                std::ranges::any_of(triangles, [centre](const auto& triangle) { return inside(centre, triangle); });
            if (count == (within ? 1 : 0))
                continue;
            const bool near = std::ranges::any_of(
                outline, [centre](const auto& side) { return distance(centre, side.first, side.second) <= 1; });
            if (count > 1 || !near) {
                EXPECT_LT(++wrong, 5) << "pixel (" << x << ", " << y << ") painted " << count << " times";
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, Cut, testing::ValuesIn(kCuttings), [](const auto& row) {
    std::string name = row.param.name;
    std::ranges::replace_if(
        name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
    return name;
});

TEST(CutEdges, AreCutAtTheSamePointsWhicheverWayRoundTheyAreGiven) {
    // The second triangle lies left of the first and as wide, and names their shared edge the other way round.
    const Call right{laidOver(kWidestFanTriangle, kTall), {0, 1, 2}, kTall, {0, 0, 640, 1400}};
    const Call left{laidOver({{320, 700}, {9.65F, 1400}, {-310, 1000}}, kTall), {0, 1, 2}, kTall, {0, 0, 640, 1400}};
    const auto rightCut = right.cut();
    const auto leftCut = left.cut();
    ASSERT_TRUE(rightCut && leftCut);
    ASSERT_EQ(rightCut->bandHeight, leftCut->bandHeight);

    const auto onSharedEdge = [](const BandedGeometry& banded) {
        std::set<Pixel> points;
        for (const Vertex& vertex : banded.vertices) {
            const Pixel point = pixelOf(vertex.position);
            if (point.y > 700 && point.y < 1400 && distance(vertex.position, {320, 700}, {9.65F, 1400}) < 1)
                points.insert(point);
        }
        return points;
    };
    const std::set<Pixel> points = onSharedEdge(*rightCut);
    EXPECT_EQ(points.size(), 700 / static_cast<std::size_t>(rightCut->bandHeight));
    EXPECT_EQ(points, onSharedEdge(*leftCut));
}

namespace {

/// Colours that differ from each neighbour's, and whose red is odd, so that no pixel is the black behind.
Rgba patternAt(int x, int y) {
    auto mixed = static_cast<std::uint32_t>(x) * 0x9E3779B1U ^ static_cast<std::uint32_t>(y) * 0x85EBCA77U;
    mixed ^= mixed >> 15;
    mixed *= 0x2C1B3C6DU;
    mixed ^= mixed >> 13;
    return {static_cast<std::uint8_t>(mixed | 1U), static_cast<std::uint8_t>(mixed >> 8),
            static_cast<std::uint8_t>(mixed >> 16), kOpaque};
}

/// The way into a boss battle, as the game builds it: four quarters of the window, each showing through a clip the
/// part of the whole outgoing picture that a hand, turning around the centre, has not yet wiped away.
class Wipe : public ScreenTest, public testing::WithParamInterface<Size> {
protected:
    Wipe() {
        windowPoints = GetParam() * 0.5F;
        openStage();
        Bitmap bitmap{width(), height(), {}};
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x)
                bitmap.pixels.push_back(patternAt(x, y));
        }
        picture = std::make_shared<SpriteFrame>(
            SpriteFrame{"",
                        runner().getWindow()->renderer().createTexture(bitmap, PixelFormat::RGBA8888),
                        {0, 0, GetParam().width, GetParam().height},
                        windowPoints});
        for (const Vec2 cornerAtCentre : kInnerCorners) {
            GraphNode* quarter = scene().addChild(GraphNode::create());
            quarter->setContentSize(VisibleArea::size() * 0.5F);
            quarter->place(cornerAtCentre, VisibleArea::center());
            quarter->setClipsChildren(true);
            hands.push_back(quarter->addChild(ProgressNode::create(picture, ProgressNode::Type::Radial)));
            hands.back()->setPosition(quarter->getContentRect().at(cornerAtCentre));
        }
    }

    [[nodiscard]] int width() const { return static_cast<int>(GetParam().width); }
    [[nodiscard]] int height() const { return static_cast<int>(GetParam().height); }

    /// Draws the wipe with the given share of its way behind it, and counts the pixels that are neither the picture,
    /// give or take the one texel that nearest sampling can miss by, nor the black behind where the hand has passed.
    int wrongPixelsAt(float progress) {
        for (std::size_t quarter = 0; quarter < hands.size(); ++quarter)
            hands[quarter]->setPercentage(kQuarterPercent * (static_cast<float>(hands.size() - quarter) - progress));
        present();
        int wrong = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                const Color seen = window().pixelAt(x, y);
                const Showing expected = showingAt(x, y, progress);
                const bool black = seen == Color{0, 0, 0};
                if ((black && expected != Showing::Picture) ||
                    (!black && expected != Showing::Black && isPictureNear(seen, x, y)))
                    continue;
                if (++wrong <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") at " << progress << " of the way";
            }
        }
        return wrong;
    }

private:
    enum class Showing { Picture, Black, Either };
    static constexpr std::array kInnerCorners{anchor::kBottomRight, anchor::kTopRight, anchor::kTopLeft,
                                              anchor::kBottomLeft};
    static constexpr float kQuarterPercent = 25;
    /// Pixels from the hand or from 12 o'clock within which the edge may fall either way.
    static constexpr float kEdgePixels = 1.5F;

    [[nodiscard]] bool isPictureNear(Color seen, int x, int y) const {
        for (int down = -1; down <= 1; ++down) {
            for (int across = -1; across <= 1; ++across) {
                const Rgba texel =
                    patternAt(std::clamp(x + across, 0, width() - 1), std::clamp(y + down, 0, height() - 1));
                if (texel.rgb() == seen)
                    return true;
            }
        }
        return false;
    }

    /// The hand of each quarter has gone as far back as the others, so the fan shows the quarter up to a turn
    /// from 12 o'clock that is the same in every quarter.
    [[nodiscard]] Showing showingAt(int x, int y, float progress) const {
        const Vec2 centre{static_cast<float>(width()) / 2, static_cast<float>(height()) / 2};
        const Vec2 point{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F};
        const int quarter = point.x < centre.x ? (point.y < centre.y ? 0 : 1) : (point.y < centre.y ? 3 : 2);
        const float shown = (static_cast<float>(hands.size() - quarter) - progress) / 4;
        // A turn of the unit square that the picture is stretched from, with y up.
        const auto ray = [this](float turns) {
            const float radians = turns * 2 * std::numbers::pi_v<float>;
            return Vec2{std::sin(radians) * static_cast<float>(width()),
                        -std::cos(radians) * static_cast<float>(height())};
        };
        float turns = std::atan2((point.x - centre.x) / static_cast<float>(width()),
                                 (centre.y - point.y) / static_cast<float>(height())) /
                      (2 * std::numbers::pi_v<float>);
        if (turns < 0)
            turns += 1;
        if (distance(point, centre, centre + ray(shown)) < kEdgePixels ||
            distance(point, centre, centre + ray(0)) < kEdgePixels)
            return Showing::Either;
        return turns < shown ? Showing::Picture : Showing::Black;
    }

    FrameRef picture;
    std::vector<ProgressNode*> hands;
};

} // namespace

TEST_P(Wipe, ShowsTheOutgoingPictureWithNoWrongPixel) {
    for (const float progress : {0.0F, 0.09F, 0.2F, 0.46F, 0.49F, 0.8F, 0.9997F})
        EXPECT_EQ(wrongPixelsAt(progress), 0) << progress << " of the way";
}

INSTANTIATE_TEST_SUITE_P(TallWindows, Wipe, testing::Values(kTall, kTaller), [](const auto& size) {
    return std::to_string(static_cast<int>(size.param.width)) + "x" +
           std::to_string(static_cast<int>(size.param.height));
});

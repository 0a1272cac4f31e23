// Two reference scenes painted with a bare QPainter, and the same scenes built from nodes.

#include <QPainter>
#include <QTemporaryDir>

#include "bench.h"
#include "engine/display/bitmap.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widgets/table_view.h"
#include "platform/runtime.h"

namespace vl {
namespace {

// The floor scenes and the node scenes share these counts and the placing functions below, so that
// both draw the same things. A change made to only one side would make the ratio between them
// meaningless.
constexpr int kCards = 5, kBars = 60, kIcons = 30, kTexts = 80, kFighterParts = 60;
constexpr QSizeF kScreen{640, 1385};
constexpr QRectF kBackdrop{0, 0, 640, 692};
constexpr QSizeF kPartSize{60, 100};

QRectF cardBox(int i) {
    return {20, 20 + i * 272.0, 600, 252};
}

// Three rows of twenty bars, one row in each of the first three cards. The whole-number division
// picks the row before it is scaled: bar 45 is column 5 of row 2, at x 180 and y 674, with a
// height of 40 + 3 * 12 = 76.
QRectF barBox(int i) {
    return {40 + i % 20 * 28.0, 130 + i / 20 * 272.0, 20, 40.0 + i % 7 * 12};
}

// Six icons to a row and one row to a card, so the thirty icons fill all five cards. Icon 13 is
// column 1 of row 2, at 135, 604.
QRectF iconBox(int i) {
    return {40 + i % 6 * 95.0, 60 + i / 6 * 272.0, 48, 48};
}

QPointF textPlace(int i) {
    return {30 + i % 4 * 148.0, 30 + i / 4 * 67.0};
}

QString textOf(int i) {
    return QString("%1 views").arg(1200 + i * 37);
}

// Six rows of ten; the last part is at 548, 550, still over the backdrop, which is 692 high.
QPointF partPlace(int i) {
    return {80 + i % 10 * 52.0, 150 + i / 10 * 80.0};
}

/// A rounded blob with a clear margin or, opaque, a backdrop.
QImage samplePicture(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(size, format);
    // A new image holds undefined pixels, so it is filled first. In a format without alpha the
    // clear colour comes out as black.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QLinearGradient ramp({}, QPointF(size.width(), size.height()));
    ramp.setStops({{0, Qt::red}, {1, Qt::blue}});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(ramp);
    painter.drawRoundedRect(image.rect().adjusted(2, 2, -2, -2), 20, 20);
    // The painter has to let go of the image before it is handed out.
    painter.end();
    return image;
}

Picture asPicture(const QImage& image) {
    return Picture(std::make_shared<Bitmap>("sample", image, image.size()));
}

void floorCards(benchmark::State& state) {
    FrameBuffer frame;
    const QImage icon = samplePicture({96, 96});
    QFont font("Comfortaa");
    font.setPixelSize(22);
    font.setHintingPreference(QFont::PreferNoHinting);
    for (auto _ : state) {
        // A painter is made for each frame, as FrameBuffer::paintStage() does, so that both sides
        // pay for setting it up.
        QPainter painter(&frame.image);
        painter.fillRect(frame.image.rect(), QColor(33, 33, 33));
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Without this each card would get an outline too. The pen is set again further down
        // because text is drawn with it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        for (int i = 0; i < kCards; ++i)
            painter.drawRoundedRect(cardBox(i), 15, 15);
        for (int i = 0; i < kBars; ++i)
            painter.fillRect(barBox(i), QColor(63, 165, 255));
        for (int i = 0; i < kIcons; ++i)
            painter.drawImage(iconBox(i), icon);
        painter.setPen(Qt::white);
        painter.setFont(font);
        for (int i = 0; i < kTexts; ++i)
            painter.drawText(textPlace(i), textOf(i));
    }
}

void floorFight(benchmark::State& state) {
    FrameBuffer frame;
    const QImage backdrop = samplePicture({850, 920}, QImage::Format_RGB32);
    const QImage part = samplePicture({90, 150});
    for (auto _ : state) {
        QPainter painter(&frame.image);
        painter.fillRect(frame.image.rect(), Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(kBackdrop, backdrop);
        for (int i = 0; i < kFighterParts; ++i) {
            // The transform replaces the one before rather than adding to it. Moving first and
            // then turning makes each part turn about its own place: part 3 goes to 236, 150 and
            // turns by 56 degrees.
            painter.setTransform(
                QTransform::fromTranslate(partPlace(i).x(), partPlace(i).y()).rotate(5 + i * 17));
            painter.drawImage(centred(kPartSize), part);
        }
    }
}

/// Builds a scene on a page whose origin is the screen's top left corner, and measures frames of it.
void measureFrames(benchmark::State& state, const std::function<Callback(Group&)>& build) {
    // The folder is declared before the runtime so that it is deleted after the runtime has ended.
    const QTemporaryDir home;
    const Runtime runtime(Runtime::headless(home.path()));
    FrameBuffer frame;
    // The scene is built once, outside the measured loop. What the builder returns runs before
    // each frame; the still scenes return an empty callback.
    const Callback update = build(stage().add<Group>().at(stage().visibleArea().topLeft()));
    for (auto _ : state) {
        call(update);
        loop().advance();
        frame.paintStage();
    }
}

void engineCards(benchmark::State& state) {
    measureFrames(state, [](Group& page) {
        const Picture icon = asPicture(samplePicture({96, 96}));
        page.add<Rect>(kScreen, Color::rgb(33, 33, 33)).anchored(anchor::topLeft);
        for (int i = 0; i < kCards; ++i)
            page.add<RoundedRect>(cardBox(i).size(), 15, Color::rgb(40, 40, 40)).inside(cardBox(i));
        for (int i = 0; i < kBars; ++i)
            page.add<Rect>(barBox(i).size(), Color::rgb(63, 165, 255)).inside(barBox(i));
        for (int i = 0; i < kIcons; ++i)
            page.add<Image>(icon, iconBox(i).size()).inside(iconBox(i));
        // drawText() takes the left end of the baseline, so anchoring at the bottom left puts the
        // text close to where the floor scene has it.
        for (int i = 0; i < kTexts; ++i)
            page.add<Text>(textOf(i), TextStyle{.size = 22}).anchored(anchor::bottomLeft).at(textPlace(i));
        return Callback();
    });
}

void engineFight(benchmark::State& state) {
    measureFrames(state, [](Group& page) {
        const Picture part = asPicture(samplePicture({90, 150}));
        page.add<Image>(asPicture(samplePicture({850, 920}, QImage::Format_RGB32)), kBackdrop.size())
            .inside(kBackdrop);
        for (int i = 0; i < kFighterParts; ++i)
            page.add<Image>(part, kPartSize).at(partPlace(i)).rotated(5 + i * 17);
        return Callback();
    });
}

void scrollTable(benchmark::State& state, int rowCount) {
    measureFrames(state, [rowCount](Group& page) {
        const auto render = [](Group& row, int index) {
            row.add<RoundedRect>(600, 90, 15, Color::grey(0.2)).at(320, 50);
            row.add<Text>(textOf(index), TextStyle{.size = 28}).at(320, 50);
        };
        auto& table =
            page.add<TableView>(
                    {.size = kScreen, .rowCount = rowCount, .rowHeight = 100, .onRowRender = render})
                .anchored(anchor::topLeft);
        // If a scroll leaves the offset unchanged, the table has reached an end and the step
        // changes sign, so the movement goes on for any number of frames. Twenty rows are 2000
        // high on a screen of 1385, which leaves 615 to travel.
        return Callback([&table, step = 37.0]() mutable {
            const QPointF before = table.offset();
            table.scrollTo(before + QPointF(0, step));
            step = table.offset() == before ? -step : step;
        });
    });
}

BENCHMARK(floorCards)->Name("Floor/Cards");
BENCHMARK(floorFight)->Name("Floor/Fight");
BENCHMARK(engineCards)->Name("Engine/Cards");
BENCHMARK(engineFight)->Name("Engine/Fight");
BENCHMARK_CAPTURE(scrollTable, few, 20)->Name("Table/20");
BENCHMARK_CAPTURE(scrollTable, many, 10000)->Name("Table/10000");

const Limit cards("Engine/Cards", 1.5, "Floor/Cards");
const Limit fight("Engine/Fight", 1.5, "Floor/Fight");
// The table is measured against itself: with 500 times the rows, a frame may cost at most a
// quarter more. Work done for each row of the table, in view or not, would break this.
const Limit table("Table/10000", 1.25, "Table/20");

}  // namespace
}  // namespace vl

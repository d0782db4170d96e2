/*
 * Shows pictures from a simulated web service in a small QML scene and judges them by the pixels
 * of the grabbed window. An address set on the scene's root passes to the Picture item, whose
 * bytes come through the loader and the HTTP client; a failure returns as a status on the same
 * root. The last test watches the process heap instead, to see that pictures no longer shown do
 * not pile up.
 */
#include "platform/http/HttpClient.h"
#include "support/SimulatedClock.h"
#include "support/demo/DemoService.h"
#include "support/quick/QmlScene.h"
#include "views/pictures/PictureLoader.h"

#include <QBuffer>
#include <QRandomGenerator>

#include <malloc.h>

namespace tessarune::test {
namespace {

QByteArray encoded(QSize size, QColor color, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer file;
    image.save(&file, format);
    return file.data();
}

struct Pictures : testing::Test {
    QColor showAndLook(const QString& address) {
        scene.root().setProperty("address", address);
        return look();
    }
    // Both the scene and the clock are settled before the grab, so that it does not catch the
    // window halfway through a change of picture.
    QColor look(QPoint point = {50, 50}) {
        scene.settle();
        clock.settle();
        return scene.window().grabWindow().pixelColor(point);
    }

    // The order of these members matters: the client is built on the clock and the loader on the
    // client, and they are destroyed in reverse.
    SimulatedClock clock;
    DemoService service;
    HttpClient http{clock};
    PictureLoader loader{http};
    // The status starts at -1, which none of the tested failures reports, so even a reported 0 can
    // be told from no report.
    QmlScene scene{R"(import Tessarune.Views
        Rectangle {
            id: root
            property string address
            property int status: -1
            color: "black"
            Picture { id: picture; width: 100; height: 100; radius: 20; source: root.address
                      onFailed: httpStatus => root.status = httpStatus }
        })"};
};

TEST_F(Pictures, ShowCutToTheirPlaceAndAreFetchedAgainOnlyOnRequest) {
    const QString logo = service.serve("logo.png", encoded({300, 170}, Qt::red, "png"));
    EXPECT_EQ(showAndLook(logo), Qt::red);
    // The middle of the lower edge is covered, so the wide picture fills the square place. The
    // point (1, 1) lies about 27 from the centre of the corner's curve, beyond the radius of 20,
    // so the background shows there.
    EXPECT_EQ(look({50, 99}), Qt::red);
    EXPECT_EQ(look({1, 1}), Qt::black);

    // The same address now holds other bytes. Hiding and showing the picture again keeps the red
    // one, and only reload() brings the blue.
    service.serve("logo.png", encoded({10, 10}, Qt::blue, "png"));
    EXPECT_EQ(showAndLook(""), Qt::black);
    EXPECT_EQ(showAndLook(logo), Qt::red);
    scene.evaluate("picture.reload()");
    EXPECT_EQ(look(), Qt::blue);
}

TEST_F(Pictures, OneThatIsMissingCorruptOrHugeLeavesItsPlaceEmpty) {
    const QString good = service.serve("good.png", encoded({8, 8}, Qt::red, "png"));
    // Each address goes with the status its failure must report: a body that arrived but cannot be
    // shown keeps its 200, and a file address has no HTTP status, hence 0. The huge one is a valid
    // PNG, but would take 80 MB at four bytes a pixel.
    const std::pair<QString, int> cases[] = {
        {service.serve("missing.jpg", "", 404), 404},
        {service.serve("page.jpg", "<html>Sign in to the network</html>"), 200},
        {service.serve("huge.png", encoded({5000, 4000}, Qt::red, "png")), 200},
        {"file:///no/such.jpg", 0},
    };
    for (const auto& [address, status] : cases) {
        // A good picture comes first, so that black afterwards means the failing address cleared
        // it.
        EXPECT_EQ(showAndLook(good), Qt::red);
        EXPECT_EQ(showAndLook(address), Qt::black) << address.toStdString();
        EXPECT_EQ(scene.evaluate("status"), status);
    }
}

TEST_F(Pictures, WhatIsKeptOfThoseNoLongerShownLevelsOffAtItsBound) {
    // Each track brings a cover of its own, for months: tiles of 300 x 170, noisy enough to weigh what a photo does.
    QRandomGenerator noise(7);
    QImage photo(300, 170, QImage::Format_RGB32);
    // The one image is filled with fresh noise on each call, so no two covers have the same
    // content. The fixed seed repeats the same covers in every run.
    const auto serve = [&](int index) {
        for (int y = 0; y < photo.height(); ++y) {
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, noise.generate() | 0xff000000u);
        }
        QBuffer file;
        photo.save(&file, "jpg", 60);
        return service.serve(QString("cover%1.jpg").arg(index), file.data());
    };
    scene.evaluate("picture.width = 300; picture.height = 170; picture.radius = 0");
    // glibc counts blocks from its arenas and those mapped on their own separately, and large
    // buffers may be either, so both are added. The result is in millions of bytes.
    const auto allocated = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6; };

    constexpr int COVERS = 160;
    QStringList covers;
    // All covers are served before the first reading, so the service's own copies do not count as
    // growth.
    for (int index = 0; index < COVERS; ++index)
        covers << serve(index);
    std::vector<double> heap;
    const double before = allocated();
    for (int index = 0; index < COVERS; ++index) {
        ASSERT_NE(showAndLook(covers[index]), Qt::black) << index;
        if (index == COVERS / 2 || index == COVERS - 1)
            heap.push_back(allocated());
    }
    // About two screens of pictures, and the bytes of a few dozen: levelled off within the first half.
    EXPECT_LT(heap.back() - before, 12);
    // Between the two readings 79 more covers are shown. At 300 x 170 x 4 bytes each, keeping them
    // all decoded would add about 16 MB.
    EXPECT_LT(heap.back() - heap.front(), 1);
}

} // namespace
} // namespace tessarune::test

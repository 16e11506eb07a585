// Times tracing the outline of a region of a million pixels (a disc) on a 6000 x 4000
// picture, against OpenCV's own flood fill and outer contour on the same pixels, in
// alternate rounds of the same run. Prints the corners each found, and fails when either
// found none. Prints the median ratio of the rounds, their range, and whether it meets its
// target. A second figure times the same trace from a picture in Qt's usual 32-bit format,
// which is converted first.

#include "trace/outlinetrace.h"
#include "timing.h"

#include <QImage>
#include <QPainter>

#include <opencv2/imgproc.hpp>

#include <cstdio>

using namespace quillet;

namespace {

constexpr QSize kPicture(6000, 4000);
constexpr int kRadius = 565; // about a million pixels
constexpr QPoint kSeed(3000, 2000);
constexpr int kRounds = 15;

QImage picture(QImage::Format format)
{
    QImage image(kPicture, format);
    image.fill(QColor(240, 236, 220));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 100, 170));
    painter.drawEllipse(kSeed, kRadius, kRadius);
    return image;
}

// The floor: the flood fill and the region's outer contour alone, on the picture's own
// pixels, followed within the mask's frame.
size_t floorContour(const QImage &rgb)
{
    cv::Mat image(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                  size_t(rgb.bytesPerLine()));
    cv::Mat mask = cv::Mat::zeros(image.rows + 2, image.cols + 2, CV_8UC1);
    cv::floodFill(image, mask, cv::Point(kSeed.x(), kSeed.y()), cv::Scalar(), nullptr,
                  cv::Scalar::all(10), cv::Scalar::all(10),
                  4 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8));
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask(cv::Rect(1, 1, image.cols, image.rows)), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    return contours.empty() ? 0 : contours.front().size();
}

QList<double> rounds(const QImage &traced, const QImage &floor, qsizetype &corners)
{
    QList<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double floorNs = double(timeNs([&] { floorContour(floor); }));
        const double traceNs = double(timeNs([&] {
            corners = traceOutline(traced, kSeed, 10, 1.0).size();
        }));
        ratios << traceNs / floorNs;
    }
    return ratios;
}

} // namespace

int main()
{
    const QImage rgb = picture(QImage::Format_RGB888);
    const QImage rgb32 = picture(QImage::Format_RGB32);
    const size_t floorPoints = floorContour(rgb);
    const qsizetype traced = traceOutline(rgb, kSeed, 10, 1.0).size();
    std::printf("a disc of about %.0f pixels on %d x %d: the floor's contour has %zu points, "
                "the trace %lld corners\n",
                3.14159265 * kRadius * kRadius, kPicture.width(), kPicture.height(), floorPoints,
                static_cast<long long>(traced));
    if (floorPoints == 0 || traced < 3)
        return 1;
    qsizetype corners = 0;
    printFigure("trace against flood fill and contour", rounds(rgb, rgb, corners), 2.0);
    printFigure("trace from 32-bit pixels against flood fill and contour",
                rounds(rgb32, rgb, corners), 2.0);
    return 0;
}

#include "outlinetrace.h"

#include <QImage>

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace quillet {

QList<QPoint> traceOutline(const QImage &picture, QPoint seed, int colourTolerance,
                           double simplifyTolerance)
{
    if (!picture.rect().contains(seed))
        return {};
    // OpenCV fills three-channel pictures; Qt's lines are padded, which the step carries.
    // A picture already in that format is used as it is, without a copy.
    const QImage rgb = picture.format() == QImage::Format_RGB888
        ? picture : picture.convertToFormat(QImage::Format_RGB888);
    cv::Mat image(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                  size_t(rgb.bytesPerLine()));

    // The mask is a pixel larger all round; the fill marks that frame as a barrier, and
    // clearing it afterwards leaves a region at the picture's edge with background all round
    // it when its contour is followed.
    cv::Mat mask = cv::Mat::zeros(image.rows + 2, image.cols + 2, CV_8UC1);
    const double tolerance = std::clamp(colourTolerance, 0, 255);
    const int flags = 4 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (255 << 8);
    cv::floodFill(image, mask, cv::Point(seed.x(), seed.y()), cv::Scalar(), nullptr,
                  cv::Scalar::all(tolerance), cv::Scalar::all(tolerance), flags);
    mask.row(0).setTo(0);
    mask.row(mask.rows - 1).setTo(0);
    mask.col(0).setTo(0);
    mask.col(mask.cols - 1).setTo(0);

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(mask, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE,
                     cv::Point(-1, -1));
    if (contours.empty())
        return {};
    // The fill is one connected region, so it has one outer contour.
    std::vector<cv::Point> simplified;
    cv::approxPolyDP(contours.front(), simplified, std::max(simplifyTolerance, 0.0), true);
    if (simplified.size() < 3)
        return {};

    QList<QPoint> outline;
    outline.reserve(qsizetype(simplified.size()));
    for (const cv::Point &p : simplified)
        outline.append(QPoint(p.x, p.y));
    return outline;
}

} // namespace quillet

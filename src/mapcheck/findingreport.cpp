/*
 * Renders findings about pages on disk as text, one line for a single finding or one JSON array
 * for a list. Both forms treat a line or area of 0 as not known: the line of text leaves it out,
 * the array writes null.
 */
#include "findingreport.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quillet {

QString findingLine(const PageFinding &finding)
{
    QString line = finding.file + u':';
    if (finding.line > 0)
        line += QString::number(finding.line) + u':';
    if (finding.finding.area > 0)
        line += QStringLiteral(" area %1:").arg(finding.finding.area);
    return line + u' ' + finding.finding.message;
}

QByteArray findingsJson(const QList<PageFinding> &findings)
{
    // Written by hand so that each object's members stand in the order documented; Qt's
    // JSON objects sort them.
    const auto text = [](const QString &value) {
        // QJsonDocument holds an array or an object, not a bare string, so the value is wrapped in
        // an array of one. Cutting the first and last byte, the brackets, leaves the string quoted
        // and escaped.
        const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return array.mid(1, array.size() - 2);
    };
    const auto number = [](int value) {
        return value > 0 ? QByteArray::number(value) : QByteArrayLiteral("null");
    };
    QByteArray json = "[";
    for (qsizetype i = 0; i < findings.size(); ++i) {
        const PageFinding &f = findings[i];
        json += (i == 0 ? "\n" : ",\n");
        json += "  {\"file\": " + text(f.file) + ", \"line\": " + number(f.line)
                + ", \"area\": " + number(f.finding.area) + ", \"code\": "
                + text(findingCodeName(f.finding.code)) + ", \"message\": "
                + text(f.finding.message) + "}";
    }
    // An empty list comes out as "[]" on one line.
    return json + (findings.isEmpty() ? "]\n" : "\n]\n");
}

} // namespace quillet

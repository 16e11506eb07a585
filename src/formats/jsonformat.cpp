/*
 * Converts a map with its page settings, colours and areas to JSON and back. Tables pair keys with
 * members or colour roles, and both write and read walk them, so a new row covers both directions.
 * Reading checks the format name and version first, then fills a FormatMap from page, colors and
 * areas in turn. A refused value throws Error, so no partly filled map comes back. The helpers are
 * given the place of the value, such as "areas[3].prompts", to name it in the message.
 */
#include "jsonformat.h"

#include "formatregistry.h"

#include "platform/error.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace quillet {

namespace {

// The message in refuse spells out version 1 itself, so the two have to change together.
constexpr int kVersion = 1;
// The message in read spells this number out as "100,000"; keep both in step.
constexpr qsizetype kMostAreas = 100'000;
const QString kFormatName = u"quillet-map"_s;

// The answers of an area by their names in the file.
struct AnswerField {
    QLatin1StringView key;
    // Points at an optional, so an answer not given (key left out) stays distinct from one given
    // as empty text (key with "").
    std::optional<QString> AreaAnswers::*member;
};
const std::array kAnswerFields{
    AnswerField{"href"_L1, &AreaAnswers::reference},
    AnswerField{"target"_L1, &AreaAnswers::frameName},
    AnswerField{"statusText"_L1, &AreaAnswers::description},
    AnswerField{"linkText"_L1, &AreaAnswers::linkText},
    AnswerField{"alt"_L1, &AreaAnswers::altText},
    AnswerField{"title"_L1, &AreaAnswers::title},
};

// The prompts an area was added with.
struct PromptField {
    QLatin1StringView key;
    bool AreaToggles::*member;
};
const std::array kPromptFields{
    PromptField{"statusText"_L1, &AreaToggles::hint1},
    PromptField{"target"_L1, &AreaToggles::frames},
    PromptField{"linkText"_L1, &AreaToggles::showText},
};

struct ColorField {
    QLatin1StringView key;
    ColorRole role;
};
const std::array kColorFields{
    ColorField{"text"_L1, ColorRole::Text},
    ColorField{"link"_L1, ColorRole::Link},
    ColorField{"visitedLink"_L1, ColorRole::VisitedLink},
    ColorField{"activeLink"_L1, ColorRole::ActiveLink},
    ColorField{"background"_L1, ColorRole::Background},
};

// Must not return: geometryAt ends in a call to it without a value, and read dereferences a format
// or colour right after the test that calls it.
[[noreturn]] void refuse(const QString &what)
{
    throw Error(QCoreApplication::translate("MapFormat", "It is not a JSON map of version 1: %1").arg(what));
}

// "#rrggbb", or "system-N" for the system colour of index N.
QString colorText(ColorValue color)
{
    if (isSystemColor(color))
        return u"system-%1"_s.arg(systemColorIndex(color));
    // ColorValue has red in its lowest byte and blue in the third, so the two swap places:
    // 0x0080ff becomes "#ff8000". Padding to six digits keeps leading zeros, without which colorOf
    // would turn the text down for its length.
    const uint rgb = uint(color);
    return u"#%1"_s.arg(((rgb & 0xff) << 16) | (rgb & 0xff00) | ((rgb >> 16) & 0xff), 6, 16,
                        QChar(u'0'));
}

// The reverse of colorText; none for a text in neither of its two forms.
std::optional<ColorValue> colorOf(const QString &text)
{
    bool ok = false;
    if (text.startsWith(u"system-"_s)) {
        // Seven characters are skipped for "system-", so "system-15" gives index 15. Indexes 0 to
        // 63 are accepted; "system-64" gives none.
        const int index = text.sliced(7).toInt(&ok);
        return ok && index >= 0 && index < 64 ? std::optional(systemColorValue(index)) : std::nullopt;
    }
    // Short forms such as "#fff" and colour names end here.
    if (text.size() != 7 || !text.startsWith(u'#'))
        return std::nullopt;
    const uint rgb = text.sliced(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // Swaps red and blue back: "#ff8000" parses as 0xff8000 and becomes 0x0080ff.
    return ColorValue(((rgb >> 16) & 0xff) | (rgb & 0xff00) | ((rgb & 0xff) << 16));
}

QJsonArray numbersOf(std::initializer_list<int> values)
{
    QJsonArray numbers;
    for (int value : values)
        numbers.append(value);
    return numbers;
}

// Fills in the keys that geometryAt reads back, so a change to either needs the matching change in
// the other.
void writeGeometry(const AreaGeometry &geometry, QJsonObject &area)
{
    if (geometry.isRestOfPicture()) {
        area["shape"_L1] = u"default"_s;
        return;
    }
    // A geometry without a shape is written as a rect with no coords. The coordinatesText added at
    // the end then carries all of it, and geometryAt rebuilds it from that text alone.
    if (!geometry.shape()) {
        area["shape"_L1] = u"rect"_s;
    } else {
        std::visit(Overloaded{[&](const AreaRect &r) {
                                  area["shape"_L1] = u"rect"_s;
                                  area["coords"_L1] = numbersOf({r.left, r.top, r.right, r.bottom});
                              },
                              [&](const AreaCircle &c) {
                                  area["shape"_L1] = u"circle"_s;
                                  area["coords"_L1] =
                                      numbersOf({c.centre.x(), c.centre.y(), c.radius});
                              },
                              [&](const AreaPolygon &p) {
                                  QJsonArray numbers;
                                  for (const QPoint &point : p.points)
                                      numbers << point.x() << point.y();
                                  area["shape"_L1] = u"poly"_s;
                                  area["coords"_L1] = numbers;
                              }},
                   *geometry.shape());
    }
    // A rectangle typed into the coordinates field keeps its text as typed.
    if (!geometry.shape() || shapeCoordinatesText(*geometry.shape()) != geometry.coordinatesText())
        area["coordinatesText"_L1] = geometry.coordinatesText();
}

// The value at where, which must be an object.
QJsonObject objectAt(const QJsonValue &value, const QString &where)
{
    // An absent key gives an undefined value, which is no object either, so a map without "page"
    // or "colors" is refused here.
    if (!value.isObject())
        refuse(QCoreApplication::translate("MapFormat", "%1 is not an object.").arg(where));
    return value.toObject();
}

// A text, or none when the key is absent.
std::optional<QString> textAt(const QJsonObject &object, QLatin1StringView key, const QString &where)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::nullopt;
    if (!value.isString()) {
        refuse(QCoreApplication::translate("MapFormat", "%1.%2 is not a text.").arg(where, key));
    }
    return value.toString();
}

// A flag, false when the key is absent.
bool flagAt(const QJsonObject &object, QLatin1StringView key, const QString &where)
{
    const QJsonValue value = object.value(key);
    if (!value.isUndefined() && !value.isBool()) {
        refuse(QCoreApplication::translate("MapFormat", "%1.%2 is neither true nor false.")
                   .arg(where, key));
    }
    // An undefined value converts to false, which is how an absent key gets its default.
    return value.toBool();
}

QList<int> numbersAt(const QJsonObject &area, const QString &where)
{
    QList<int> numbers;
    // Absent coords give an empty array and so an empty list, which geometryAt refuses for its
    // count unless the shape needs no numbers.
    for (const QJsonValue &value : area.value("coords"_L1).toArray()) {
        const double number = value.toDouble(-1);
        // JSON does not tell whole numbers from others, so the value is compared with its whole
        // part: 12.0 passes as 12, while 12.5 is refused. The message states the upper limit
        // itself and has to follow kMaxCoordinate.
        if (!value.isDouble() || number != int(number) || number < 0 || number > kMaxCoordinate) {
            refuse(QCoreApplication::translate(
                       "MapFormat", "%1.coords holds other than whole numbers from 0 to 32767.")
                       .arg(where));
        }
        numbers << int(number);
    }
    return numbers;
}

AreaGeometry geometryAt(const QJsonObject &area, const QString &where)
{
    // A missing shape becomes an empty text, which matches none of the cases below and ends in the
    // refusal.
    const QString shape = textAt(area, "shape"_L1, where).value_or(QString());
    if (shape == u"default")
        return AreaGeometry::restOfPicture();
    // Tested before coords because a rect may have both: writeGeometry adds the text when it
    // differs from what the numbers would give, so the numbers alone would lose what was typed.
    if (const auto typed = textAt(area, "coordinatesText"_L1, where); typed && shape == u"rect")
        return AreaGeometry::fromCoordinatesText(*typed);
    const QList<int> n = numbersAt(area, where);
    if (shape == u"rect" && n.size() == 4)
        return AreaGeometry(AreaRect{n[0], n[1], n[2], n[3]});
    if (shape == u"circle" && n.size() == 3)
        return AreaGeometry(AreaShape(AreaCircle{{n[0], n[1]}, n[2]}));
    // The numbers are x and y in turn, so [0,0,10,0,10,10] makes three points. Refusing an odd
    // count keeps n[i + 1] inside the list in the loop.
    if (shape == u"poly" && n.size() >= 2 * kLeastPolygonPoints && n.size() % 2 == 0) {
        AreaPolygon polygon;
        for (qsizetype i = 0; i < n.size(); i += 2)
            polygon.points << QPoint(n[i], n[i + 1]);
        return AreaGeometry(AreaShape(polygon));
    }
    refuse(QCoreApplication::translate(
               "MapFormat", "%1 is not a rect, circle, poly or default with its numbers.")
               .arg(where));
}

} // namespace

QString JsonFormat::name() const
{
    return QCoreApplication::translate("MapFormat", "JSON map");
}

bool JsonFormat::recognises(const QByteArray &bytes) const
{
    // Looks no further than the first character that is not blank, so other JSON objects are
    // claimed too and get their refusal, with its reason, from read.
    return bytes.trimmed().startsWith('{');
}

QByteArray JsonFormat::write(const PageInput &input, const PageAnswers &answers) const
{
    // The kind is stored as the id of its page format, which read looks up with formatNamed;
    // changing such an id would make files already written unreadable.
    QJsonObject page{
        {"kind"_L1, pageFormat(input.kind).id()},
        {"scaleWithPicture"_L1, input.html5.scaleWithPicture},
        {"title"_L1, answers.title},
        {"titleProposal"_L1, input.titleProposal},
        {"centred"_L1, answers.centred},
        {"mapName"_L1, input.mapName},
        {"picture"_L1, input.picturePath},
        {"output"_L1, input.outputFileName},
        {"border"_L1, input.border},
        {"retainPath"_L1, input.retainPath},
        {"showText"_L1, input.showText},
    };
    QJsonObject colors;
    for (const ColorField &field : kColorFields)
        colors[field.key] = colorText(input.colors.of(field.role));
    QJsonArray areas;
    for (const AreaEntry &entry : input.entries) {
        QJsonObject area;
        writeGeometry(entry.geometry, area);
        for (const AnswerField &field : kAnswerFields) {
            if (const auto &answer = entry.answers.*field.member)
                area[field.key] = *answer;
        }
        // Written only when true, as flagAt takes an absent key for false.
        if (entry.answers.noLink)
            area["noLink"_L1] = true;
        QJsonObject prompts;
        for (const PromptField &field : kPromptFields)
            prompts[field.key] = entry.toggles.*field.member;
        area["prompts"_L1] = prompts;
        areas << area;
    }
    // QJsonObject keeps its keys sorted, so the order in the file is not the order given here.
    const QJsonObject map{{"format"_L1, kFormatName}, {"version"_L1, kVersion},
                          {"page"_L1, page},          {"colors"_L1, colors},
                          {"areas"_L1, areas}};
    return QJsonDocument(map).toJson(QJsonDocument::Indented);
}

FormatMap JsonFormat::read(const QByteArray &bytes, const QString &fileName) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        throw Error(QCoreApplication::translate("MapFormat", "It is not JSON: %1 at character %2.")
                        .arg(error.errorString())
                        .arg(error.offset));
    }
    // A document that is an array yields an empty object, passes this check and is refused by the
    // next one for lack of a format name.
    const QJsonObject map = objectAt(document.object(), u"The file"_s);
    // A missing version converts to 0 and so fails the comparison as well.
    if (map.value("format"_L1).toString() != kFormatName || map.value("version"_L1).toInt() != kVersion) {
        refuse(QCoreApplication::translate(
            "MapFormat", "it does not say \"format\": \"%1\", \"version\": %2.")
                             .arg(kFormatName)
                             .arg(kVersion));
    }
    FormatMap read;
    PageInput &input = read.input;
    const QJsonObject page = objectAt(map.value("page"_L1), u"page"_s);
    const QString kind = textAt(page, "kind"_L1, u"page"_s).value_or(u"classic"_s);
    const MapFormat *format = formatNamed(kind);
    // An id such as "json" or "cern" names a format but no page kind, so finding the format is not
    // enough.
    if (!format || !format->pageKind())
        refuse(QCoreApplication::translate("MapFormat", "page.kind names no kind of page."));
    input.kind = *format->pageKind();
    input.html5.scaleWithPicture = flagAt(page, "scaleWithPicture"_L1, u"page"_s);
    read.answers.title = textAt(page, "title"_L1, u"page"_s).value_or(QString());
    // Falls back on the title, which therefore has to be read first.
    input.titleProposal = textAt(page, "titleProposal"_L1, u"page"_s).value_or(read.answers.title);
    read.answers.centred = flagAt(page, "centred"_L1, u"page"_s);
    input.mapName = textAt(page, "mapName"_L1, u"page"_s).value_or(PageSettings().mapName);
    input.picturePath = textAt(page, "picture"_L1, u"page"_s).value_or(QString());
    input.outputFileName = textAt(page, "output"_L1, u"page"_s).value_or(QString());
    input.border = flagAt(page, "border"_L1, u"page"_s);
    input.retainPath = flagAt(page, "retainPath"_L1, u"page"_s);
    input.showText = flagAt(page, "showText"_L1, u"page"_s);

    const QJsonObject colors = objectAt(map.value("colors"_L1), u"colors"_s);
    for (const ColorField &field : kColorFields) {
        const auto text = textAt(colors, field.key, u"colors"_s);
        // A colour left out keeps the value a new PageInput starts with.
        if (!text)
            continue;
        const auto color = colorOf(*text);
        if (!color) {
            refuse(QCoreApplication::translate(
            "MapFormat", "colors.%1 is neither \"#rrggbb\" nor \"system-N\".")
                                 .arg(field.key));
        }
        input.colors.of(field.role) = *color;
    }

    // Without "areas" this is an empty array, and the map is read as one with no areas.
    const QJsonArray areas = map.value("areas"_L1).toArray();
    // Checked before the loop, so an oversized list is refused before any of its areas is
    // converted.
    if (areas.size() > kMostAreas) {
        throw Error(QCoreApplication::translate("MapFormat", "%1 has more areas than the 100,000 a map can hold")
                        .arg(fileName));
    }
    for (qsizetype i = 0; i < areas.size(); ++i) {
        // Counts from 0 as JavaScript does, so a message about the first area says areas[0].
        const QString where = u"areas[%1]"_s.arg(i);
        const QJsonObject area = objectAt(areas[i], where);
        AreaEntry entry;
        entry.geometry = geometryAt(area, where);
        for (const AnswerField &field : kAnswerFields)
            entry.answers.*field.member = textAt(area, field.key, where);
        entry.answers.noLink = flagAt(area, "noLink"_L1, where);
        // Absent prompts give an empty object, and all the toggles in the table then come out
        // false.
        const QJsonObject prompts = area.value("prompts"_L1).toObject();
        for (const PromptField &field : kPromptFields)
            entry.toggles.*field.member = flagAt(prompts, field.key, where + u".prompts"_s);
        input.entries << entry;
    }
    return read;
}

} // namespace quillet

/*
 * Reads a report template from XML into a ReportTemplate, or stops at the first problem and keeps
 * its description in m_error. read() walks the children of the root element: a page sets size and
 * margins, and a band collects its text, image and line items in document order. Attributes
 * converts the values of one element and remembers a bad one, which read() checks once that
 * element has been handled. parseText() splits the content of a text item into literals and
 * markers that are resolved when the report is printed. The caller's template is written only on
 * success.
 */
#include "common/data/reports/ReportTemplateReader.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace Common::Reports {

namespace {

constexpr double kMaxSize = 100000; // 10 m: more is a typo, not a page
constexpr int kMaxColumns = 10;
// In points, as it goes to setPointSizeF().
constexpr double kDefaultFontSize = 10;

// Kind names must match exactly, including case. Check contains() before value(), since value()
// returns a default kind for an unknown name.
const QHash<QString, ReportBand::Kind>& bandKinds()
{
    static const QHash<QString, ReportBand::Kind> kinds{
        {QStringLiteral("pageHeader"), ReportBand::PageHeader},
        {QStringLiteral("pageFooter"), ReportBand::PageFooter},
        {QStringLiteral("reportHeader"), ReportBand::ReportHeader},
        {QStringLiteral("reportFooter"), ReportBand::ReportFooter},
        {QStringLiteral("dataHeader"), ReportBand::DataHeader},
        {QStringLiteral("data"), ReportBand::Data},
    };
    return kinds;
}

// Reads the attributes of one element, remembering the first bad one.
class Attributes
{
public:
    explicit Attributes(const QXmlStreamAttributes& attributes)
        : m_attributes(attributes)
    {
    }

    // A missing attribute gives the fallback and is no problem. Unreadable text also gives the
    // fallback but is recorded, while a number out of range is recorded and still returned: "-5"
    // yields -5. The result therefore counts only if problem() is empty.
    double size(const char* name, double fallback)
    {
        const QStringRef text = m_attributes.value(QLatin1String(name));
        if (text.isNull())
            return fallback;
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < 0 || value > kMaxSize)
            bad(name);
        return ok && std::isfinite(value) ? value : fallback;
    }

    // Only the exact words true and false are accepted; "yes" reads as false and is recorded as a
    // problem. A missing attribute is simply false.
    bool flag(const char* name)
    {
        const QStringRef text = m_attributes.value(QLatin1String(name));
        if (!text.isNull() && text != QLatin1String("true") && text != QLatin1String("false"))
            bad(name);
        return text == QLatin1String("true");
    }

    QString text(const char* name) const { return m_attributes.value(QLatin1String(name)).toString(); }

    QString problem() const { return m_problem; }

private:
    void bad(const char* name)
    {
        if (m_problem.isEmpty())
            m_problem = QStringLiteral("bad value of %1").arg(QLatin1String(name));
    }

    // Held by value because the reader hands its attributes over as a temporary, and a reference
    // to that would dangle.
    const QXmlStreamAttributes m_attributes;
    QString m_problem;
};

// Missing attributes mean left and top. An unknown word adds no flag and clears *ok, so the caller
// must check it before using the result.
int alignment(const QString& horizontal, const QString& vertical, bool* ok)
{
    static const QHash<QString, int> h{{QString(), Qt::AlignLeft},
                                       {QStringLiteral("left"), Qt::AlignLeft},
                                       {QStringLiteral("center"), Qt::AlignHCenter},
                                       {QStringLiteral("right"), Qt::AlignRight}};
    static const QHash<QString, int> v{{QString(), Qt::AlignTop},
                                       {QStringLiteral("top"), Qt::AlignTop},
                                       {QStringLiteral("middle"), Qt::AlignVCenter},
                                       {QStringLiteral("bottom"), Qt::AlignBottom}};
    *ok = h.contains(horizontal) && v.contains(vertical);
    return h.value(horizontal) | v.value(vertical);
}

} // namespace

// "Page $P{page}: $V{name}" becomes the literal "Page ", a page number, the literal ": " and the
// variable "name". Spaces are kept, and they matter: the renderer shortens a number only when its
// field is the sole part of the item. Empty text gives no parts.
QVector<ReportTextPart> ReportTemplateReader::parseText(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("\\$([VDP])\\{([^}]*)\\}"));
    QVector<ReportTextPart> parts;
    auto literal = [&parts](const QString& piece) {
        if (piece.isEmpty())
            return;
        // Joins neighbouring literals, so a marker kept as plain text does not split the text
        // around it.
        if (!parts.isEmpty() && parts.last().kind == ReportTextPart::Literal)
            parts.last().text += piece;
        else
            parts.append({ReportTextPart::Literal, piece});
    };
    int at = 0;
    auto matches = marker.globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        literal(text.mid(at, match.capturedStart() - at));
        at = match.capturedEnd();
        const QChar kind = match.captured(1).at(0);
        const QString name = match.captured(2);
        if (kind == QLatin1Char('V'))
            parts.append({ReportTextPart::Variable, name});
        else if (kind == QLatin1Char('D'))
            parts.append({ReportTextPart::Field, name});
        else if (name == QLatin1String("page"))
            parts.append({ReportTextPart::PageNumber, QString()});
        else
            literal(match.captured(0));
    }
    literal(text.mid(at));
    return parts;
}

// Returns false so that read() can record the reason and leave in one statement.
bool ReportTemplateReader::fail(const QString& reason)
{
    m_error = reason;
    return false;
}

bool ReportTemplateReader::read(const QByteArray& bytes, ReportTemplate* out)
{
    m_error.clear();
    // Filled aside, so a failure halfway leaves *out untouched.
    ReportTemplate result;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("report"))
        return fail(xml.hasError() ? xml.errorString() : QStringLiteral("no <report> element"));

    // Each branch has to consume its element up to the end tag, or the next call would step into
    // its children instead of on to the next sibling.
    while (xml.readNextStartElement()) {
        const QString element = xml.name().toString();
        Attributes a(xml.attributes());
        if (element == QLatin1String("page")) {
            // The fallbacks are the values set so far, so a page element may give just some of
            // them; a second one changes only what it names.
            result.page = {a.size("width", result.page.width()), a.size("height", result.page.height())};
            result.margins = {a.size("left", result.margins.left()), a.size("top", result.margins.top()),
                              a.size("right", result.margins.right()),
                              a.size("bottom", result.margins.bottom())};
            // A page 200 wide with side margins of 100 each is refused, as equality leaves no
            // width for the body.
            if (result.page.width() <= result.margins.left() + result.margins.right()
                || result.page.height() <= result.margins.top() + result.margins.bottom())
                return fail(QStringLiteral("the margins leave no room on the page"));
            xml.skipCurrentElement();
        } else if (element == QLatin1String("band")) {
            ReportBand band;
            const QString kind = a.text("kind");
            if (!bandKinds().contains(kind))
                return fail(QStringLiteral("unknown band kind \"%1\"").arg(kind));
            band.kind = bandKinds().value(kind);
            band.height = a.size("height", 0);
            band.source = a.text("source");
            // The fraction is dropped: 2.5 becomes 2, while 0.5 becomes 0 and is refused below.
            band.columns = int(a.size("columns", 1));
            if (band.kind == ReportBand::Data && band.source.isEmpty())
                return fail(QStringLiteral("a data band without a source"));
            if (band.columns < 1 || band.columns > kMaxColumns)
                return fail(QStringLiteral("a band of %1 columns").arg(band.columns));
            while (xml.readNextStartElement()) {
                const QString itemName = xml.name().toString();
                Attributes ia(xml.attributes());
                ReportItem item;
                item.rect = QRectF(ia.size("x", 0), ia.size("y", 0), ia.size("width", 0), ia.size("height", 0));
                if (itemName == QLatin1String("text")) {
                    item.kind = ReportItem::Text;
                    item.font = QFont(ia.text("font").isEmpty() ? QStringLiteral("DejaVu Sans") : ia.text("font"));
                    // A size of 0 passes the range check, but Qt needs a point size above zero, so
                    // 1 is the least.
                    item.font.setPointSizeF(std::max(1.0, ia.size("size", kDefaultFontSize)));
                    item.font.setBold(ia.flag("bold"));
                    item.font.setItalic(ia.flag("italic"));
                    item.stretch = ia.flag("stretch");
                    bool ok = false;
                    // Word wrap is set for every text item; the renderer uses these flags both to
                    // measure and to draw, so the two agree.
                    item.flags = alignment(ia.text("align"), ia.text("valign"), &ok) | Qt::TextWordWrap;
                    if (!ok)
                        return fail(QStringLiteral("unknown alignment in a text item"));
                    // Reads up to the end tag. An element nested in the text is an XML error,
                    // which ends the loops and is reported after them.
                    item.parts = parseText(xml.readElementText());
                } else if (itemName == QLatin1String("image")) {
                    item.kind = ReportItem::Image;
                    item.variable = ia.text("variable");
                    xml.skipCurrentElement();
                } else if (itemName == QLatin1String("line")) {
                    item.kind = ReportItem::Line;
                    item.line = QLineF(ia.size("x1", 0), ia.size("y1", 0), ia.size("x2", 0), ia.size("y2", 0));
                    item.penWidth = ia.size("pen", item.penWidth);
                    xml.skipCurrentElement();
                } else {
                    return fail(QStringLiteral("unknown item <%1>").arg(itemName));
                }
                // Checked when the item's attributes have all been read, so one test covers them
                // whatever its kind. Attributes that are not asked for go unnoticed.
                if (!ia.problem().isEmpty())
                    return fail(QStringLiteral("<%1>: %2").arg(itemName, ia.problem()));
                band.items.append(item);
            }
            // The order of bands is kept, and the renderer depends on it: a data header applies to
            // the data band that follows it.
            result.bands.append(band);
        } else {
            return fail(QStringLiteral("unknown element <%1>").arg(element));
        }
        if (!a.problem().isEmpty())
            return fail(QStringLiteral("<%1>: %2").arg(element, a.problem()));
    }
    // The loop ends in the same way at the closing tag and on broken XML; only this test tells
    // them apart.
    if (xml.hasError())
        return fail(xml.errorString());
    *out = result;
    return true;
}

} // namespace Common::Reports

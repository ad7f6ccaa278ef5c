// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// The symbolic SVG: a well-formed document whose shapes have the image's geometry and take the
// panel's foreground colour.

#include "panel/strip/StripRenderer.h"
#include "support/Exactly.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

using solvane::panel::StripLayout;
using solvane::panel::StripRenderer;
using solvane::test::exactly;

namespace {
// Renders strip layouts to SVG and checks the markup against the numbers expected of the layout
// and the width of its bitmap. elementsOf() flattens the document into a list of elements and
// hands back the text of the style element apart; withId() then picks single shapes out of that
// list. An empty list stands for a document that failed to parse, so the tests check for it before
// they use the first element. The pointers from withId() point into the list and are good only
// while it lives.
struct Element {
    QString name;
    QHash<QString, QString> attributes;
};

/// Every element of `document` with its attributes, in document order; fails on a malformed one.
QList<Element> elementsOf(const QString& document, QString* style)
{
    QList<Element> elements;
    QXmlStreamReader reader(document);
    // A syntax error also makes atEnd() true, so the loop ends on a broken document too and
    // hasError() tells the two ends apart.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        Element element{reader.name().toString(), {}};
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            element.attributes.insert(attribute.name().toString(), attribute.value().toString());
        }
        // name() leaves the namespace out, so without this check a root lacking its xmlns
        // declaration would still compare equal to "svg".
        if (reader.namespaceUri() != u"http://www.w3.org/2000/svg") {
            qWarning() << "element outside the SVG namespace:" << element.name;
            return {};
        }
        elements.append(element);
        // readElementText() moves the reader on to the closing tag, so the attributes have to be
        // copied before it.
        if (element.name == u"style") {
            *style = reader.readElementText();
        }
    }
    if (reader.hasError()) {
        qWarning() << "SVG does not parse:" << reader.errorString() << "at line" << reader.lineNumber();
        return {};
    }
    return elements;
}

const Element* withId(const QList<Element>& elements, const QString& id)
{
    for (const Element& element : elements) {
        if (element.attributes.value(QStringLiteral("id")) == id) {
            return &element;
        }
    }
    return nullptr;
}
} // namespace

class TestStripSvg : public QObject {
    Q_OBJECT

private slots:
    void sameGeometryAsTheImage_data();
    void sameGeometryAsTheImage();
    void fallbackColour();

private:
    StripRenderer m_renderer;
};

void TestStripSvg::sameGeometryAsTheImage_data()
{
    QTest::addColumn<double>("fraction");
    QTest::addColumn<bool>("showPercentage");
    for (const bool show : {false, true}) {
        for (const double fraction : {0.0, 0.3, 0.5, 1.0, 0.999988425925926}) {
            // Fifteen digits show the longest fraction in full in the row's name; the default six
            // would cut it to 0.999988.
            QTest::addRow("%.15g%s", fraction, show ? ", with percentage" : "") << fraction << show;
        }
    }
}

void TestStripSvg::sameGeometryAsTheImage()
{
    QFETCH(double, fraction);
    QFETCH(bool, showPercentage);

    const StripLayout layout = m_renderer.layout(fraction, 42, showPercentage);
    QString style;
    const QList<Element> elements = elementsOf(m_renderer.svg(layout), &style);
    QVERIFY(!elements.isEmpty());

    const Element& root = elements.front();
    QCOMPARE(root.name, u"svg");
    // At scale 1 one pixel of the image is one unit of the viewBox, so the widths compare without
    // conversion.
    const QImage image = m_renderer.image(layout, 1);
    QCOMPARE(root.attributes.value("width"), QString::number(image.width()));
    QCOMPARE(root.attributes.value("height"), u"18");
    QCOMPARE(root.attributes.value("viewBox"), QStringLiteral("0 0 %1 18").arg(image.width()));
    QVERIFY2(
        style.contains(QRegularExpression(R"(\.ColorScheme-Text\s*\{\s*color:\s*#000000;?\s*\})")), qPrintable(style));

    // A failed check in here returns from the lambda only: the failure is recorded and the test
    // function runs on.
    const auto checkRect = [](const Element* rect, const QRectF& expected) {
        QVERIFY(rect);
        QCOMPARE(rect->name, u"rect");
        QCOMPARE(rect->attributes.value("x"), exactly(expected.x()));
        QCOMPARE(rect->attributes.value("y"), exactly(expected.y()));
        QCOMPARE(rect->attributes.value("width"), exactly(expected.width()));
        QCOMPARE(rect->attributes.value("height"), exactly(expected.height()));
    };
    checkRect(withId(elements, "track"), QRectF(2, 6, showPercentage ? 32 : 40, 6));
    QCOMPARE(withId(elements, "track")->attributes.value("fill-opacity").toDouble(), 0.22);
    const Element* fill = withId(elements, "fill");
    if (fraction == 0) {
        QVERIFY(!fill);
    } else {
        // The percentage takes 8 units from the bar: at 0.3 the fill is 12 wide without it (0.3 ×
        // 40) and 9.6 with it (0.3 × 32).
        checkRect(fill, QRectF(2, 6, fraction * (showPercentage ? 32 : 40), 6));
        QVERIFY(!fill->attributes.contains("fill-opacity"));
    }

    // Every shape takes the host's foreground.
    for (const Element& element : elements.mid(1)) {
        if (element.name == u"style") {
            continue;
        }
        QCOMPARE(element.attributes.value("fill"), u"currentColor");
        QCOMPARE(element.attributes.value("class"), u"ColorScheme-Text");
    }

    const Element* text = withId(elements, "percentage");
    QCOMPARE(text != nullptr, showPercentage);
    if (showPercentage) {
        // The outlines' points lie within the text's box.
        const QString data = text->attributes.value("d");
        QVERIFY(data.startsWith(u'M'));
        // Numbers are taken two at a time, so a curve written as "C1 2 3 4 5 6" gives three
        // points, its control points included.
        const QRegularExpression pair(R"((-?[0-9.]+(?:e-?[0-9]+)?) (-?[0-9.]+(?:e-?[0-9]+)?))");
        const QRectF box = layout.text->box.adjusted(-0.5, -0.5, 0.5, 0.5);
        int points = 0;
        for (const QRegularExpressionMatch& match : pair.globalMatch(data)) {
            const QPointF point(match.captured(1).toDouble(), match.captured(2).toDouble());
            QVERIFY2(box.contains(point), qPrintable(QStringLiteral("%1, %2").arg(point.x()).arg(point.y())));
            ++points;
        }
        // Without a minimum count, a pattern that matched nothing would let the loop above pass
        // unnoticed.
        QVERIFY(points > 10);
    }
}

void TestStripSvg::fallbackColour()
{
    // A colour given to svg() takes the place of the #000000 that the style has by default.
    QString style;
    const QList<Element> elements
        = elementsOf(m_renderer.svg(m_renderer.layout(0.5, 50, false), QColor(0xee, 0xee, 0xec)), &style);
    QVERIFY(!elements.isEmpty());
    QVERIFY2(style.contains("color:#eeeeec;"), qPrintable(style));
}

QTEST_MAIN(TestStripSvg)
#include "tst_stripsvg.moc"

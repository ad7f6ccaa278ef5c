// SPDX-FileCopyrightText: 2026 The Solvane developers
// SPDX-License-Identifier: MIT

// Renders one component of the Solvane module to a PNG, headless, for looking at it:
//   render_item [--dark] HourStrip out.png fraction=0.5 width=256 height=21
// `width` and `height` size the item and the window; every other name=value is an initial (usually
// required) property. Values that parse as numbers are numbers, `true`/`false` are booleans.
// QT_SCALE_FACTOR=4 renders at four pixels a point, for a closer look.

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(SolvanePlugin)

namespace {
QVariant valueOf(const QString& text)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber) {
        return number;
    }
    if (text == QLatin1String("true") || text == QLatin1String("false")) {
        return text == QLatin1String("true");
    }
    return text;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "render_item: %s\n", qPrintable(message));
    return 1;
}
} // namespace

int main(int argc, char* argv[])
{
    // Headless unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);

    QStringList args = QGuiApplication::arguments().mid(1);
    const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
    if (args.size() < 2) {
        return fail(QStringLiteral("usage: render_item [--dark] Component out.png [name=value ...]"));
    }
    const QString componentName = args.takeFirst();
    const QString outPath = args.takeFirst();

    QVariantMap properties;
    for (const QString& arg : args) {
        const qsizetype equals = arg.indexOf(QLatin1Char('='));
        if (equals <= 0) {
            return fail(QStringLiteral("not name=value: %1").arg(arg));
        }
        properties.insert(arg.left(equals), valueOf(arg.mid(equals + 1)));
    }

    if (dark) {
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
        palette.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        QGuiApplication::setPalette(palette);
    }

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    // Through the module's import, as the application will load it.
    component.setData(QStringLiteral("import Solvane\n%1 {}\n").arg(componentName).toUtf8(), QUrl());
    if (component.isError()) {
        return fail(component.errorString());
    }
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item == nullptr) {
        return fail(QStringLiteral("%1 did not make an item: %2").arg(componentName, component.errorString()));
    }

    QQuickWindow window;
    window.setColor(QGuiApplication::palette().color(QPalette::Window));
    item->setParentItem(window.contentItem());
    window.resize(qMax(1, qRound(item->width())), qMax(1, qRound(item->height())));
    window.show();

    const QImage image = window.grabWindow();
    if (image.isNull() || !image.save(outPath)) {
        return fail(QStringLiteral("cannot write %1").arg(outPath));
    }
    return 0;
}

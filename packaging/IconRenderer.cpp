// Renders the application's SVG icon into the PNG sizes of the icon theme:
// OUT_DIR/<size>x<size>/apps/<name>.png for each size.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Usage errors (a missing argument or a bad size) exit with status 2, while an unreadable SVG or
// an unwritable PNG exits with 1.
int main(int argc, char* argv[])
{
    // Needs the SVG, the output folder and at least one size, so fewer than four entries in argv
    // is a usage error.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // toInt gives 0 for text that is not a whole number, so "abc", "48px", "0" and "-16" are
        // all refused here.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        // With OUT_DIR "icons", size 48 and "app.svg", this gives the folder "icons/48x48/apps"
        // and the file "icons/48x48/apps/app.png".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        const QString png = folder + QStringLiteral("/") + QFileInfo(svg).completeBaseName() + QStringLiteral(".png");
        // A new QImage's pixels are not initialised, so the fill gives a transparent background
        // where the SVG draws nothing.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // Sizes written before a failing one stay on disk.
        if (!QDir().mkpath(folder) || !image.save(png, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(png));
            return 1;
        }
    }
    return 0;
}
